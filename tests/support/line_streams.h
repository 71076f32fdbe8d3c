// Streams that let a test talk with a run line by line as it goes: a script whose next lines
// are asked for only when the run reads them, and an output whose every line is handed over
// as soon as it is complete.
#pragma once

#include <functional>
#include <streambuf>
#include <string>

namespace bh::test {

// Reads from `next`, which returns the next lines of the script; empty at its end.
class LineSource final : public std::streambuf {
public:
    explicit LineSource(std::function<std::string()> next) : next_(std::move(next)) {}

protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            text_ = next_();
            if (text_.empty()) return traits_type::eof();
            setg(text_.data(), text_.data(), text_.data() + text_.size());
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    std::function<std::string()> next_;
    std::string text_;
};

// Hands each complete line written, without its line end, to `line`.
class LineSink final : public std::streambuf {
public:
    explicit LineSink(std::function<void(const std::string&)> line) : line_(std::move(line)) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        Put(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) Put(s[i]);
        return n;
    }

private:
    void Put(char c) {
        if (c != '\n') {
            pending_.push_back(c);
            return;
        }
        line_(pending_);
        pending_.clear();
    }

    std::function<void(const std::string&)> line_;
    std::string pending_;
};

}  // namespace bh::test
