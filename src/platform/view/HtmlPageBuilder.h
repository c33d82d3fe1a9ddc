#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct HtmlPage;

// Builds pages on a thread of its own, one at a time, so the editor stays responsive while a large
// page is read, parsed and laid out. A request is a list of builds done in order (a page's first
// screen, then the whole page), or a task (reading the file); a new request drops those of the
// last one not yet begun and abandons the build in progress at its next phase. Pages that are no
// longer wanted are also freed there (freeing a large page takes time).
//
// Nothing thrown by a build ends the program: the build hands back a page that says why it could
// not be shown.
//
// Closing never waits for a stuck thread: shutdown() (also run by the destructor) abandons the
// build in progress and waits for it at most kStopWait; a thread still busy then (a phase of the
// engine that cannot be interrupted) is left to end by itself, and nothing it does reaches its
// owner any more. Such threads may still use fonts and the engine's shared state, so a program
// whose threadsLeftRunning() is not zero at its end must end without running exit-time
// destructors: endProcessIfThreadsLeft() does that.
class HtmlPageBuilder final {
public:
    using Done = std::function<void(std::shared_ptr<HtmlPage>)>;
    // What a task hands back; called on the builder's thread unless the builder was shut down
    // meanwhile (it posts to its owner's thread).
    using Reply = std::function<void()>;

    // Each level of a page's nesting takes the engine up to about 3 KB of stack on its deepest
    // walks; the stack leaves room for many times the deepest page it is given.
    static constexpr unsigned kStackBytes = 32u << 20;
    static constexpr int kStopWaitMs = 200;

    HtmlPageBuilder();
    ~HtmlPageBuilder();
    HtmlPageBuilder(const HtmlPageBuilder&) = delete;
    HtmlPageBuilder& operator=(const HtmlPageBuilder&) = delete;

    // `done` runs on the builder's thread with the page built (not for an abandoned build).
    struct Job {
        QByteArray source;
        QString base;
        int width = 0, height = 0;
        Done done;
        std::function<Reply()> task; // run instead of a build when set
    };
    void request(std::vector<Job> jobs);
    void request(std::function<Reply()> task);
    void dispose(std::shared_ptr<HtmlPage> page);
    // Stops taking work, abandons the build in progress and returns within kStopWaitMs, whether
    // or not the thread has ended. No `done` or reply runs after it.
    void shutdown();

    // Builder threads whose builder has gone while they were busy and that have not ended yet.
    static int threadsLeftRunning();
    // Ends the process at once (std::_Exit) when builder threads are left running; otherwise
    // returns, and the caller ends as usual.
    static void endProcessIfThreadsLeft(int exitCode = 0);

private:
    struct State;
    std::shared_ptr<State> state_;
};
