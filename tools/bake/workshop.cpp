/*
 * Bakes only what has changed, by comparing fingerprints with those that the last bake left in a
 * ledger. The constructor reads the ledger, `RunStep` lets a step queue jobs through `Make`,
 * `MakeFrom` or `Put`, and `Wait` runs them on worker threads. `Finish` comes last and writes the
 * new ledger and, if there were no mistakes, the install list. While workers run, `m_mutex` guards
 * `m_thisBake` and `m_errors`, the two members that they write.
 */
#include "bake/workshop.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/assets/install_list.h"
#include "engine/core/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedgerName = "bake.ledger";
/// The folders that the game is installed with; the others hold steps' intermediate products.
constexpr std::string_view kInstalledFolders[] = {"resources/", "streaming/"};

std::string Fingerprint(std::string_view bytes) { return std::to_string(std::hash<std::string_view>()(bytes)); }

// Depends on the contents and their order, not on the paths, so callers must pass the files in a
// stable order. A file that cannot be read throws.
std::string Fingerprint(const std::vector<Path>& files) {
    std::string all;
    for (const Path& file : files) all += Fingerprint(ReadSource(file));
    return Fingerprint(all);
}

// Sorted, because a directory is iterated in no particular order and fingerprints depend on it.
// The error code makes a missing folder an empty list instead of an exception.
std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void WriteProduct(const Path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    fs::remove(file);  // A running game may have the old one mapped.
    // Flushed inside the condition, since an error that shows only when the stream is destroyed
    // would go unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

std::string ReadSource(const Path& file) {
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) throw ContentError(file, 1, "cannot be read");
    return std::move(*bytes);
}

Workshop::Workshop(Path projectDir, Path outputDir)
    : m_projectDir(std::move(projectDir)), m_outputDir(std::move(outputDir)) {
    std::ifstream ledger(m_outputDir / kLedgerName);
    // A line such as "templates:12:34 resources/A B.json" splits at the first blank only, so a
    // product may contain blanks but a fingerprint may not. Without a ledger the map stays empty
    // and everything is made.
    for (std::string fingerprint, product; ledger >> fingerprint >> std::ws && std::getline(ledger, product);) {
        m_lastBake[product] = fingerprint;
    }
    // A bake that is killed half-way must not leave a ledger or a list that vouches for what it overwrote.
    fs::remove(m_outputDir / kLedgerName);
    fs::remove(m_outputDir / engine::kInstallListName);
}

std::vector<Path> Workshop::Sources(std::string_view kind, std::string_view extension) const {
    return List(kind, extension, false);
}

std::vector<Path> Workshop::Pieces(std::string_view kind, std::string_view extension) const {
    return List(kind, extension, true);
}

std::vector<Path> Workshop::GameCode() const {
    std::vector<Path> files = FilesBelow(m_projectDir / "src");
    std::ranges::move(FilesBelow(m_projectDir / "standins"), std::back_inserter(files));
    std::erase_if(files, [](const Path& file) { return file.extension() != ".cpp" && file.extension() != ".h"; });
    return files;
}

std::vector<Path> Workshop::List(std::string_view kind, std::string_view extension, bool pieces) const {
    std::vector<Path> files = FilesBelow(ContentDir() / kind);
    std::erase_if(files, [&](const Path& file) {
        // Taken relative to the content folder, so that a "/_" further up does not count:
        // templates/_Row.yaml and templates/_parts/Row.yaml are pieces, templates/My_Row.yaml is
        // not.
        const bool isPiece = file.lexically_relative(ContentDir()).string().find("/_") != std::string::npos;
        return file.extension() != extension || isPiece != pieces;
    });
    return files;
}

std::string Workshop::ResourcePath(const Path& source) const {
    const std::string path = source.lexically_relative(ContentDir()).replace_extension();
    // With no slash in the path, npos + 1 wraps to 0 and the whole path is returned.
    return path.substr(path.find('/') + 1);
}

void Workshop::RunStep(std::string_view name, const std::function<void(Workshop&)>& step) {
    // The colon ends the name, so that a step "text" does not claim the products of a step
    // "textures".
    const std::string stepMark = std::string(name) + ':';
    m_stepFingerprint = stepMark + Fingerprint(FilesBelow(m_projectDir / "tools/bake" / name)) + ':';
    try {
        step(*this);
    } catch (const std::exception& error) {
        Report(error.what());
    }
    // Jobs queued before a step threw still run. All workers have ended after this, so `m_errors`
    // can be read without the lock.
    Wait();

    // A step that gave up early has not disowned the products it never came to.
    if (!m_errors.empty()) return;
    // At once, so that no later step finds a product whose source is gone.
    std::erase_if(m_lastBake, [&](const auto& entry) {
        // Orphans are products that this step made last time and did not ask for now. They leave
        // `m_lastBake` too, or `Finish` would carry them into the new ledger.
        const bool isOrphan = entry.second.starts_with(stepMark) && !m_thisBake.contains(entry.first);
        if (isOrphan) fs::remove(m_outputDir / entry.first);
        return isOrphan;
    });
}

void Workshop::Make(std::string product, const std::vector<Path>& inputs, std::function<std::string()> produce) {
    MakeFrom(std::move(product), Fingerprint(inputs), std::move(produce));
}

void Workshop::MakeFrom(std::string product, std::string_view recipe, std::function<std::string()> produce) {
    std::string fingerprint = m_stepFingerprint + Fingerprint(recipe);
    const auto last = m_lastBake.find(product);
    // The file is looked for as well, so a product deleted by hand is made again although its
    // fingerprint still matches.
    if (last != m_lastBake.end() && last->second == fingerprint && fs::exists(m_outputDir / product)) {
        m_thisBake.insert(*last);
    } else {
        m_jobs.push_back({std::move(product), std::move(fingerprint), std::move(produce)});
    }
}

void Workshop::Put(std::string product, std::string bytes) {
    // Must come before the lambda, which moves the bytes away.
    const std::string recipe = Fingerprint(bytes);
    MakeFrom(std::move(product), recipe, [bytes = std::move(bytes)] { return bytes; });
}

void Workshop::Wait() {
    // Empties the queue, so that the `Wait` in `RunStep` does not repeat jobs that a step has
    // already waited for.
    const std::vector<Job> jobs = std::exchange(m_jobs, {});
    std::atomic<std::size_t> next = 0;
    // Three jobs on eight cores get three workers, and no jobs get none. The inner maximum is
    // there because `hardware_concurrency` may return 0. Declared last, the threads are joined
    // before `next` and `jobs` are destroyed.
    std::vector<std::jthread> workers(
        std::min<std::size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) Work(jobs[i]);
        });
    }
}

void Workshop::Work(const Job& job) {
    try {
        // Done outside the lock, so that jobs really run side by side. A product is noted only
        // after it is written; an exception must not leave this method, as it would end the
        // process.
        WriteProduct(m_outputDir / job.product, job.produce());
        const std::scoped_lock lock(m_mutex);
        m_thisBake[job.product] = job.fingerprint;
    } catch (const ContentError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(job.product + ": error: " + error.what());
    }
}

void Workshop::Report(const std::string& message) {
    const std::scoped_lock lock(m_mutex);
    // A mistake in a piece is met once for every source that uses it.
    if (std::ranges::find(m_errors, message) == m_errors.end()) m_errors.push_back(message);
}

void Workshop::Finish() {
    // Entries of this bake win. Old ones fill in products that failed or were not reached, under
    // their old fingerprints, so the next bake compares them afresh.
    m_thisBake.merge(m_lastBake);
    std::string ledger;
    for (const auto& [product, fingerprint] : m_thisBake) {
        ledger.append(fingerprint).append(" ").append(product) += '\n';
    }
    WriteProduct(m_outputDir / kLedgerName, ledger);

    // Without a list the game does not start, which is right for content that has mistakes.
    if (!m_errors.empty()) return;
    std::vector<std::string> installed;
    for (const auto& entry : m_thisBake) {
        const auto isIn = [&](std::string_view folder) { return entry.first.starts_with(folder); };
        if (std::ranges::any_of(kInstalledFolders, isIn)) installed.push_back(entry.first);
    }
    WriteProduct(m_outputDir / engine::kInstallListName, engine::DescribeInstall(m_outputDir, installed));
}

}  // namespace bake
