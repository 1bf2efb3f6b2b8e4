/*
 * Keeps the last events of a walk in a fixed ring and writes them to stderr when the process ends
 * badly. The constructor publishes the log through activeLog and installs the signal, sanitizer
 * and exit hooks, which reach it by that pointer until the destructor clears it. A normal end
 * calls Finished first, otherwise the exit hook dumps the log and forces a failing status.
 */
#include "walk/walk_log.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

// A weak symbol: its address is null when no sanitizer runtime is linked in, so it is tested
// before the call.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace walk {
namespace {

constexpr long kProgressEvery = 20000;

// The one log a signal handler can reach; set while a walk runs.
WalkLog* activeLog = nullptr;

void OnSignal(int signal) {
    DumpActiveLog(signal == SIGABRT ? "abort" : "fatal signal");
    // The default action goes back first, so that the raise ends the process by the same signal
    // instead of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnSanitizerDeath() {
    DumpActiveLog("sanitizer report");
}

}  // namespace

void ExitHook() {
    if (activeLog != nullptr && !activeLog->finished_) {
        activeLog->Dump("the process exited in the middle of the walk");
        // _exit skips the stdio flush, and its status 3 replaces even a zero exit code.
        std::fflush(stderr);
        ::_exit(3);
    }
}

WalkLog::WalkLog(std::uint64_t seed, long events, std::size_t kept)
    : seed_(seed), events_(events), ring_(kept) {
    const char* trace = std::getenv("ZUZ_WALK_TRACE");
    trace_ = trace != nullptr && *trace != '\0' && *trace != '0';
    activeLog = this;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(OnSanitizerDeath);
    // The static registers the hook once, however many logs are built.
    static const bool hooked = std::atexit(ExitHook) == 0;
    (void)hooked;
    std::fprintf(stderr, "walk: seed %llu, %ld events (ZUZ_WALK_SEED=%llu ZUZ_WALK_EVENTS=%ld)\n",
                 static_cast<unsigned long long>(seed_), events_, static_cast<unsigned long long>(seed_),
                 events_);
}

WalkLog::~WalkLog() {
    activeLog = nullptr;
}

void WalkLog::Add(std::string line) {
    if (trace_) std::fprintf(stderr, "walk %ld: %s\n", count_, line.c_str());
    if (count_ > 0 && count_ % kProgressEvery == 0) std::fprintf(stderr, "walk: %ld events\n", count_);
    ring_[static_cast<std::size_t>(count_) % ring_.size()] = std::move(line);
    ++count_;
}

void WalkLog::Dump(const char* why) const {
    std::fprintf(stderr, "\nwalk: %s after %ld of %ld events; replay with ZUZ_WALK_SEED=%llu\n", why, count_,
                 events_, static_cast<unsigned long long>(seed_));
    const long size = static_cast<long>(ring_.size());
    // With 60 slots and 150 events this prints events 90 to 149, starting at slot 90 % 60 = 30.
    for (long n = count_ > size ? count_ - size : 0; n < count_; ++n)
        std::fprintf(stderr, "  %7ld  %s\n", n, ring_[static_cast<std::size_t>(n % size)].c_str());
    std::fflush(stderr);
}

void DumpActiveLog(const char* why) {
    if (activeLog != nullptr) activeLog->Dump(why);
}

}  // namespace walk
