#pragma once

namespace Vek {

/// Something whose work can be ended ahead of its destruction.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Remembers that it has been disposed, and no more.
class Disposable : public IDisposable {
public:
    bool IsDisposed() const { return disposed_; }
    void Dispose() final { disposed_ = true; }

private:
    bool disposed_ = false;
};

}  // namespace Vek
