// The demo plays the part of a Lingo script: it prints each line as a script would have it, does the same
// through the stand-in host, and prints the answer.
#pragma once

#include "host/Host.h"

#include <iostream>

namespace casement::demo {

using namespace host;

inline void chapter(std::string_view title) {
    std::cout << "\n-- " << title << '\n';
}

// A value in a script's variable.
class Variable {
public:
    // name = new(xtra "...")
    Variable(std::string name, const std::string& xtra)
        : Variable(std::move(name), Host::current().create(xtra), "new(xtra \"" + xtra + "\")") {}

    // name = origin
    Variable(std::string name, Value value, std::string_view origin)
        : name(std::move(name)), value(std::move(value)) {
        std::cout << "  " << this->name << " = " << origin << '\n';
    }

    void set(std::string_view property, const auto& newValue) const {
        std::cout << "  " << name << '.' << property << " = " << spelling(newValue) << '\n';
        value.set(property, valueOf(newValue));
    }

    void call(std::string_view method, const auto&... arguments) const {
        std::cout << "  " << spellCall(method, arguments...) << '\n';
        value.call(method, valueOf(arguments)...);
    }

    // variable = name.method(...)
    Variable callInto(std::string variable, std::string_view method, const auto&... arguments) const {
        return {std::move(variable), value.call(method, valueOf(arguments)...),
                spellCall(method, arguments...)};
    }

    // These show an answer, and end the demo if it is not the one that its story needs.

    void put(std::string_view property, const Value& expected) const {
        show(name + '.' + std::string(property), value[property], expected);
    }

    void putCall(const Value& expected, std::string_view method, const auto&... arguments) const {
        show(spellCall(method, arguments...), value.call(method, valueOf(arguments)...), expected);
    }

    static void show(const std::string& expression, const Value& answer, const Value& expected) {
        std::cout << "  put " << expression << "  --> " << answer << '\n';
        if (answer != expected)
            throw std::runtime_error(expression + " should be " + expected.describe());
    }

    std::string name;
    Value value;

private:
    static Value valueOf(const Variable& variable) { return variable.value; }
    static Value valueOf(const Value& literal) { return literal; }
    static std::string spelling(const Variable& variable) { return variable.name; }
    static std::string spelling(const Value& literal) { return literal.describe(); }

    std::string spellCall(std::string_view method, const auto&... arguments) const {
        std::string list;
        ((list += (list.empty() ? "" : ", ") + spelling(arguments)), ...);
        return name + '.' + std::string(method) + '(' + list + ')';
    }
};

// The chapters, each in the file of its name.

void drawing();
void files();
void messages();
void rectangles();
void times();

} // namespace casement::demo
