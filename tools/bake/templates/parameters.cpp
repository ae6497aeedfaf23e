/*
 * Replaces the mentions of parameters in a tree's scalars by their values. Apply copies the tree
 * and hands each scalar to ApplyToScalar, where a MentionReader cuts the text into pieces: plain
 * text, $$, $name, ${name} or a calculation in $(...). Inserted values are not searched for
 * mentions again.
 */
#include "bake/templates/parameters.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "engine/core/text.h"

namespace bake {
namespace {

/// Reads the mentions in one scalar.
class MentionReader {
public:
    // The reader keeps references and a view into the scalar's text, so scalar and parameters must
    // outlive it.
    MentionReader(const SourceTree& scalar, const Parameters& parameters)
        : m_scalar(scalar), m_parameters(parameters), m_rest(scalar.text) {}

    bool IsDone() const { return m_rest.empty(); }

    /// The next mention's value, or the plain text up to the next mention.
    SourceTree Next() {
        if (!Take('$')) return m_scalar.Spawn(m_scalar.kind, TakeWhile([](unsigned char c) { return c != '$'; }));
        if (Take('$')) return m_scalar.Spawn(m_scalar.kind, "$");
        // Factor takes the opening bracket itself and stops after the closing one, so $(n+1)*2
        // with n = 3 gives 4 followed by the text *2. The g format drops trailing zeros: 3.0
        // becomes 3.
        if (m_rest.starts_with('(')) return m_scalar.Spawn(SourceTree::Kind::Plain, fmt::format("{:g}", Factor()));

        // Braces end a name where a letter or digit follows: ${n}th reads n, while $nth reads nth.
        const bool isBraced = Take('{');
        const SourceTree& value = Parameter();
        if (isBraced) Expect('}');
        return value;
    }

private:
    // Sum, Product and Factor call each other by precedence, and equal operators group from the
    // left: 7-2-1 is 4 and 1+2*3 is 7.
    double Sum() {
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            // Also clears the spaces before '+', '-' and ')', which Sum and Expect do not skip
            // themselves.
            SkipSpaces();
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                // fmod keeps the sign of the left side, so -1 % 3 is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        SkipSpaces();
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            Expect(')');
            return value;
        }
        // Inside a calculation a parameter stands without '$'. Whatever starts with a digit or a
        // point is read as a number, so a name used here must start with a letter.
        const std::string digits = TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
        const std::optional<float> number = engine::ParseFloat(digits.empty() ? Parameter().Text() : digits);
        if (!number) m_scalar.Fail("'" + m_scalar.text + "' calculates with something that is no number");
        return *number;
    }

    const SourceTree& Parameter() {
        return m_parameters.Get(TakeWhile([](unsigned char c) { return std::isalnum(c); }), m_scalar);
    }

    // The predicates take unsigned char because isdigit and isalnum are undefined for the negative
    // values that a char may hold.
    template <class Predicate>
    std::string TakeWhile(Predicate matches) {
        std::string taken;
        for (; !m_rest.empty() && matches(m_rest.front()); m_rest.remove_prefix(1)) taken += m_rest.front();
        return taken;
    }

    bool Take(char wanted) {
        // starts_with is false on an empty rest, so reading past the end is ruled out here.
        if (!m_rest.starts_with(wanted)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void Expect(char wanted) {
        if (!Take(wanted)) m_scalar.Fail(fmt::format("expected '{}' in '{}'", wanted, m_scalar.text));
    }

    void SkipSpaces() {
        TakeWhile([](unsigned char c) { return c == ' '; });
    }

    const SourceTree& m_scalar;
    const Parameters& m_parameters;
    std::string_view m_rest;
};

}  // namespace

SourceTree Parameters::Apply(const SourceTree& tree) const {
    if (tree.IsScalar()) return ApplyToScalar(tree);
    SourceTree result = tree.Spawn(tree.kind);
    for (const SourceTree& child : tree.children) result.children.push_back(Apply(child));
    return result;
}

SourceTree Parameters::ApplyToScalar(const SourceTree& scalar) const {
    std::vector<SourceTree> pieces;
    for (MentionReader reader(scalar, *this); !reader.IsDone();) pieces.push_back(reader.Next());

    // A mention on its own keeps its value's shape, and its line for error messages.
    if (pieces.size() == 1) {
        // The value still carries the key it was stored under. Without this line, "position:
        // $start" would end up as a member named start.
        pieces[0].key = scalar.key;
        return pieces[0];
    }
    // Reached with several pieces or with none: "wheel$n" with n = 2 becomes wheel2, and an empty
    // text stays empty.
    SourceTree joined = scalar.Spawn(scalar.kind);
    for (const SourceTree& piece : pieces) joined.text += piece.Text();
    return joined;
}

const SourceTree& Parameters::Get(const std::string& name, const SourceTree& mention) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) mention.Fail("unknown parameter '" + name + "'");
    return found->second;
}

}  // namespace bake
