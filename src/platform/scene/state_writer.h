// Where a component writes its part of the state a headless run prints: named numbers,
// flags, objects and lists, in the order written. The front end decides the text form.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bh {

class StateWriter {
public:
    virtual ~StateWriter() = default;

    // A member of the open object; inside an open list the key is ignored and the value
    // becomes the next element.
    virtual void Write(std::string_view key, double value) = 0;
    virtual void Write(std::string_view key, float value) = 0;
    virtual void Write(std::string_view key, int32_t value) = 0;
    virtual void Write(std::string_view key, bool value) = 0;
    virtual void WriteNull(std::string_view key) = 0;
    // A text (a name, an id); apart from Write, which a literal would reach as a flag.
    virtual void WriteText(std::string_view key, std::string_view value) = 0;
    // Opens an object or a list under `key`; what follows goes inside it until Close.
    virtual void OpenObject(std::string_view key) = 0;
    virtual void OpenList(std::string_view key) = 0;
    virtual void Close() = 0;

    // An object whose members `fill` writes.
    template <class Fill>
    void Object(std::string_view key, Fill&& fill) {
        OpenObject(key);
        fill();
        Close();
    }
    void Write(std::string_view key, const std::vector<int>& values) {
        OpenList(key);
        for (int value : values) Write({}, int32_t{value});
        Close();
    }
};

}  // namespace bh
