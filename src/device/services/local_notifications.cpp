#include "device/services/local_notifications.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "device/store/atomic_file.h"

namespace bh {

namespace {

using Json = nlohmann::json;

std::vector<PendingNotification> Parse(const Json& json) {
    std::vector<PendingNotification> batch;
    for (const Json& entry : json.at("notifications")) {
        PendingNotification n{entry.at("title").get<std::string>(),
                              entry.at("body").get<std::string>(), entry.at("due").get<double>()};
        if (!std::isfinite(n.due)) throw std::invalid_argument("a due time is not a number");
        batch.push_back(std::move(n));
    }
    return batch;
}

Json ToJson(const std::vector<PendingNotification>& batch) {
    Json list = Json::array();
    for (const PendingNotification& n : batch)
        list.push_back({{"title", n.title}, {"body", n.body}, {"due", n.due}});
    return {{"notifications", list}};
}

}  // namespace

LocalNotifications::LocalNotifications(const DeviceClock& clock, Log& log,
                                       const std::filesystem::path& folder)
    : clock_(clock), log_(log) {
    if (folder.empty()) return;
    file_ = folder / kFileName;
    Read();
}

void LocalNotifications::Read() {
    std::error_code ec;
    if (!std::filesystem::exists(*file_, ec)) return;
    std::ifstream in(*file_, std::ios::binary);
    try {
        batch_ = Parse(Json::parse(in));
    } catch (const std::exception& e) {
        batch_.clear();
        damagedOnDisk_ = true;
        log_.Warning("Notifications: '" + file_->string() + "' is damaged (" + e.what() +
                     "); no reminders are pending");
    }
}

void LocalNotifications::Write() {
    if (!file_) return;
    const bool written = WriteFileAtomically(
        *file_, ToJson(batch_).dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!written && !writeFailed_)
        log_.Warning("Notifications: cannot write '" + file_->string() +
                     "'; the reminders are kept only while the game runs");
    writeFailed_ = !written;
    damagedOnDisk_ = damagedOnDisk_ && !written;
}

void LocalNotifications::Initialize(bool cancel_pending) {
    // Nothing pending is nothing to write: a game started on a read-only folder stays quiet.
    if (!cancel_pending || (batch_.empty() && !damagedOnDisk_)) return;
    batch_.clear();
    changed_ = true;
}

void LocalNotifications::Schedule(std::string_view title, std::string_view body,
                                  double delay_seconds, std::string_view, std::string_view,
                                  std::string_view) {
    // This machine shows no icons and has no use for the custom data.
    double now = clock_.LocalNow();
    std::erase_if(batch_, [now](const PendingNotification& n) { return n.due <= now; });
    if (!std::isfinite(delay_seconds)) return;
    batch_.push_back({std::string(title), std::string(body), now + delay_seconds});
    changed_ = true;
}

void LocalNotifications::Commit() {
    if (!changed_) return;
    changed_ = false;
    Write();
}

std::vector<PendingNotification> LocalNotifications::Pending() const {
    double now = clock_.LocalNow();
    std::vector<PendingNotification> pending;
    for (const PendingNotification& n : batch_)
        if (n.due > now) pending.push_back(n);
    return pending;
}

}  // namespace bh
