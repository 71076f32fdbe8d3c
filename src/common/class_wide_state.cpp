#include "common/class_wide_state.h"

#include <vector>

namespace bh {

namespace {
std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;  // made on first use, in any order
    return restorers;
}
}  // namespace

void ClassWideFields::Add(std::function<void()> restore) {
    Restorers().push_back(std::move(restore));
}

void ResetClassWideState() {
    for (const auto& restore : Restorers()) restore();
}

}  // namespace bh
