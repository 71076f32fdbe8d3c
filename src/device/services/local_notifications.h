// The reminders of this machine: the pending batch, kept in a file of the data folder so
// that it outlives the game, as a phone keeps what an app scheduled after the app is gone.
// Without a folder the batch lives in memory only. Changes reach the file on Commit, the
// thirty reminders of a focus loss in one write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/locale/clock.h"
#include "platform/log.h"
#include "platform/services.h"

namespace bh {

struct PendingNotification {
    std::string title;
    std::string body;
    double due = 0;  // the device's local clock, seconds
};

class LocalNotifications final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    // Kept in `<folder>/notifications.json`, read now (a damaged file is an empty batch
    // and one log line); with no folder, in memory only.
    LocalNotifications(const DeviceClock& clock, Log& log,
                       const std::filesystem::path& folder = {});

    void Initialize(bool cancel_pending) override;
    void Schedule(std::string_view title, std::string_view body, double delay_seconds,
                  std::string_view small_icon, std::string_view large_icon,
                  std::string_view custom_data) override;
    void Commit() override;

    // Those not shown yet (due after now), in the order they were scheduled.
    std::vector<PendingNotification> Pending() const;

private:
    void Read();
    // Writes the batch beside the old file, then puts it in its place: a kill mid-write
    // leaves the old batch whole.
    void Write();

    const DeviceClock& clock_;
    Log& log_;
    std::optional<std::filesystem::path> file_;
    std::vector<PendingNotification> batch_;
    bool changed_ = false;        // since the last commit
    bool writeFailed_ = false;    // said once in the log
    bool damagedOnDisk_ = false;  // until the next write replaces the damaged file
};

}  // namespace bh
