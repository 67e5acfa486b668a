// SPDX-License-Identifier: MIT
// The toolkit's error: an exception with a user-readable text, shown by the application's error report.
#pragma once

#include <QString>
#include <stdexcept>

namespace tk {

class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Raised when the platform refuses a resource, such as a timer.
class OutOfResources : public Error
{
public:
    using Error::Error;
};

} // namespace tk
