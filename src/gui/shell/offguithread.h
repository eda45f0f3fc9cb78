#pragma once

#include <QEventLoop>
#include <QThread>
#include <memory>
#include <optional>

// Runs slow work (the password's key derivation) on a thread of its own and waits for it. The
// windows keep painting meanwhile but take no input, so no command can start in between.
template <typename Work> auto runOffGuiThread(Work work) -> decltype(work())
{
    std::optional<decltype(work())> value;
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&] { value.emplace(work()); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    if (!thread->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    return std::move(*value);
}
