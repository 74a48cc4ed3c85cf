#pragma once

#include <QObject>
#include <QSharedMemory>

/// The running instance's end of the flag through which a later start of the program asks for the
/// full-screen communicator.
class SecondOpenListener : public QObject
{
    Q_OBJECT

public:
    enum class Answer { Taken, Refused, Unreachable };

    explicit SecondOpenListener(QObject *parent = nullptr);

    /// Takes up a waiting request, and tells later starts whether they may make one.
    Q_INVOKABLE void checkMemory(bool allowFSOpen);

    /// The later start's end.
    static Answer requestFullScreen();

signals:
    void openFullScreen();

private:
    QSharedMemory m_memory;
};
