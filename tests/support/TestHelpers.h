#pragma once
// Small tools the framework tests share: a thread-safe message log, a bounded wait for a
// condition, and a switch that turns the long waits of the driver into no waits.
#include <Sleep.h>
#include <UdpSocket.h>

#include <LidarTypes.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct MessageLog {
    std::mutex mutex;
    std::vector<std::pair<std::string, int>> messages;
    LidarMessageCallback callback = [this](std::string text, int code) {
        std::lock_guard<std::mutex> lock(mutex);
        messages.emplace_back(std::move(text), code);
    };

    std::vector<std::pair<std::string, int>> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(messages, {});
    }
    int Count(const std::string& text, int code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int count = 0;
        for (const auto& m : messages)
            count += m.first == text && m.second == code;
        return count;
    }
};

// A whole number from the environment (a seed, a count of rounds), else the fallback.
inline int EnvironmentNumber(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// Polls the condition every millisecond until it holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A UDP port that was free a moment ago (the system's pick for a wildcard bind).
inline uint16_t FreePort()
{
    cw::UdpSocket probe;
    probe.open();
    probe.bind(INADDR_ANY, 0);
    return probe.localPort();
}

// The next datagram a non-blocking socket receives within the wait; empty when none came.
inline std::vector<uint8_t> NextDatagram(cw::UdpSocket& socket)
{
    std::vector<uint8_t> buffer(2048);
    std::optional<cw::ReceivedDatagram> got;
    const bool arrived = WaitUntil([&] {
        bool error = false;
        got = socket.tryReceive(buffer.data(), buffer.size(), error);
        return got.has_value();
    });
    buffer.resize(arrived ? got->length : 0);
    return buffer;
}

// While alive, cw::sleepFor returns at once (the 2-s stop grace, 200-ms send pauses).
struct NoLongWaits {
    NoLongWaits() : previous(cw::setSleepHook([](std::chrono::milliseconds) {})) {}
    ~NoLongWaits() { cw::setSleepHook(previous); }
    cw::SleepHook previous;
};
