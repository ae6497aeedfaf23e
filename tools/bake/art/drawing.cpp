/*
 * Reads SVG files by plain text search and has rsvg-convert draw them. The constructor notes which
 * ids a drawing defines and which it only refers to. Complete uses both to copy in the definitions
 * that libraries hold, and Rasterize turns the completed text into PNG bytes by way of scratch
 * files. Faults in a drawing are thrown as ContentError with the source file and a line, which is
 * why line numbers are kept intact throughout.
 */
#include "bake/art/drawing.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/text.h"

namespace bake {
namespace {

/// Calls `visit` with each name that follows `opening`, and its offset.
template <class Visit>
void ForEachName(const std::string& text, std::string_view opening, Visit visit) {
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const std::size_t begin = at + opening.size();
        // A name ends at a quote or a closing bracket; without one it takes the rest of the text.
        visit(text.substr(begin, text.find_first_of("\"')", begin) - begin), at);
    }
}

bool RunProgram(std::vector<std::string> arguments, const Path& errorFile) {
    // The extra element stays null and ends the list, as posix_spawnp requires. The others point
    // into `arguments`, which must stay unchanged until the spawn.
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    // Returns its error number instead of setting errno. A program that cannot start throws, while
    // one that runs and fails makes the result false.
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw std::system_error(failure, std::generic_category(), "cannot run " + arguments[0]);

    int status = 0;
    // A zero status means a normal exit with code 0; a signal or another code gives false.
    return waitpid(child, &status, 0) == child && status == 0;
}

/// The line that the renderer's complaint names.
int LineIn(const std::string& complaint) {
    int line = 1;
    ForEachName(complaint, " on line ", [&](const std::string& rest, std::size_t) {
        line = engine::ParseInt(rest.substr(0, rest.find(' '))).value_or(line);
    });
    return line;
}

}  // namespace

Drawing::Drawing(Path file) : m_file(std::move(file)), m_text(ReadSource(m_file)) {
    if (m_text.find("<svg") == std::string::npos || m_text.rfind("</svg>") == std::string::npos) {
        throw ContentError(m_file, 1, "is no SVG document");
    }
    // All ids are gathered before any reference is looked at, so one defined further down does not
    // count as borrowed. The leading space keeps out attributes that merely end in id.
    ForEachName(m_text, " id=\"", [&](const std::string& id, std::size_t) { m_defined.insert(id); });
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        ForEachName(m_text, opening, [&](const std::string& id, std::size_t at) {
            if (m_defined.contains(id) || m_borrowed.contains(id)) return;
            // Line of the first use: the line breaks before it, plus one.
            m_borrowed[id] = 1 + static_cast<int>(std::ranges::count(std::string_view(m_text).substr(0, at), '\n'));
        });
    }
}

std::string Drawing::Attribute(std::string_view name) const {
    const std::size_t begin = m_text.find("<svg");
    std::string tag = m_text.substr(begin, m_text.find('>', begin) - begin);
    // An attribute at the start of a line would otherwise lack the space that the search below
    // expects.
    std::ranges::replace(tag, '\n', ' ');
    std::string value;
    ForEachName(tag, fmt::format(" {}=\"", name), [&](const std::string& found, std::size_t) { value = found; });
    return value;
}

std::vector<float> Drawing::Numbers(std::string_view name, std::size_t count, const char* fallback) const {
    const std::string text = Attribute(name);
    std::vector<float> numbers;
    // The fallback stands for each number: "0" with a count of 4 gives four zeros.
    for (const std::string& word :
         text.empty() ? std::vector<std::string>(count, fallback) : engine::Split(text, ' ')) {
        // A word that is no number becomes -1 and is refused below with the negative ones.
        numbers.push_back(engine::ParseFloat(word).value_or(-1));
    }
    // The size comes first, as std::ranges::min must not get an empty range.
    if (numbers.size() != count || std::ranges::min(numbers) < 0) {
        throw ContentError(m_file, 1, fmt::format("'{}' must be {} number(s), none negative", name, count));
    }
    return numbers;
}

std::string Drawing::Complete(const std::vector<Drawing>& libraries) const {
    std::vector<const Drawing*> parts{this};
    std::string definitions;
    // The list grows inside the loop, so that what a library borrows itself is found too. An index
    // stays valid when push_back moves the elements.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const auto& borrowed : parts[i]->m_borrowed) {
            const auto library =
                std::ranges::find_if(libraries, [&](const Drawing& d) { return d.m_defined.contains(borrowed.first); });
            if (library == libraries.end()) {
                throw ContentError(parts[i]->m_file, borrowed.second, "nothing defines '#" + borrowed.first + "'");
            }
            // Each library goes in once, which also ends the search when two borrow from each
            // other.
            if (std::ranges::count(parts, &*library) > 0) continue;
            parts.push_back(&*library);
            const std::string& text = library->m_text;
            const std::size_t begin = text.find("<defs>");
            const std::size_t end = text.rfind("</defs>");
            // A missing <defs> leaves begin at npos, which is greater than any real end.
            if (begin > end || end == std::string::npos) throw ContentError(library->m_file, 1, "has no <defs>");
            definitions.append(text, begin, end - begin).append("</defs>");
        }
    }
    // At the end, so that the renderer's line numbers are the source's.
    return std::string(m_text).insert(m_text.rfind("</svg>"), definitions);
}

std::string Rasterize(const std::string& svg, int width, int height, const Path& scratch, const Path& source) {
    const Path input = scratch.string() + ".svg";
    const Path output = scratch.string() + ".out";
    const Path errors = scratch.string() + ".err";
    create_directories(scratch.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // renderer starts.
    std::ofstream(input) << svg;

    const bool isRendered = RunProgram(
        {"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height), "-o", output, input}, errors);
    // Either the PNG or the complaint, read before the scratch files are removed; the throw comes
    // after that, so a refused drawing leaves none behind.
    std::string result = ReadSource(isRendered ? output : errors);
    for (const Path& file : {input, output, errors}) remove(file);
    if (!isRendered) throw ContentError(source, LineIn(result), std::string(engine::Trim(result)));
    return result;
}

}  // namespace bake
