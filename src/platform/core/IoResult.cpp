/*
 * Builds failure results and keeps a stack of IoFailureScope objects per thread that collect
 * failures. Each scope links to the scope that was innermost before it, and its destructor
 * restores that scope and passes its collected messages outward.
 */
#include "platform/core/IoResult.h"

#include <QStringList>

namespace {

IoFailureScope::Reporter& reporter() {
    static IoFailureScope::Reporter instance;
    return instance;
}

// Scopes belong to the GUI thread's handlers; a worker's writes report at once.
thread_local IoFailureScope* innermost = nullptr;

} // namespace

IoResult IoResult::Failure(QString message) {
    IoResult result;
    // An empty message would make ok() true, so every failure is given some text.
    result.message_ = message.isEmpty() ? QStringLiteral("Unknown error") : std::move(message);
    return result;
}

IoFailureScope::IoFailureScope() : outer_(innermost) {
    innermost = this;
}

IoFailureScope::~IoFailureScope() {
    // The outer scope is restored first, so the collected messages go on to it or, with no outer
    // scope, to the reporter.
    innermost = outer_;
    for (const QString& message : std::as_const(messages_))
        Tell(IoResult::Failure(message));
}

void IoFailureScope::SetReporter(Reporter reporter) {
    ::reporter() = std::move(reporter);
}

void IoFailureScope::Note(IoResult& result) {
    Tell(result);
    if (!result)
        result.told_ = true;
}

void IoFailureScope::Tell(const IoResult& result) {
    if (result || result.told())
        return;
    if (innermost) {
        if (!innermost->messages_.contains(result.message()))
            innermost->messages_ << result.message();
        return;
    }
    if (const Reporter& report = reporter())
        report(result.message());
}
