/*
 * Places active children in lines and aligns the block they form within the object's padding.
 * Changes only put a layout in a queue shared by the run; SettleAll empties it in rounds, since
 * arranging one layout can disturb others. Arrange first measures the lines, then fits the object
 * if asked, and only then positions the children, because the alignment depends on the final size.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// A fitted layout whose children stretch with it would grow for ever.
constexpr int kMaxRounds = 8;

struct Queue {
    std::vector<Ref<Layout>> layouts;
};

struct Line {
    std::span<SceneObject* const> items;
    Vec2 size{0};
};

Line Measure(std::span<SceneObject* const> items, float spacing) {
    // Starting at minus one spacing cancels the one too many added below: three items of 50 with a
    // spacing of 10 give -10 + 3 * 60 = 170.
    Line line{items, {-spacing, 0}};
    for (const SceneObject* item : items) {
        line.size = {line.size.x + spacing + item->Size().x, std::max(line.size.y, item->Size().y)};
    }
    return line;
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("flow", m_flow)("align", m_align)("spacing", m_spacing)("padding", m_padding)("columns", m_columns);
    fields("fit", m_fit)("least", m_least)("keepsColumns", m_keepsColumns);
}

void Layout::SettleAll() {
    auto& queue = RunLocal<Queue>().layouts;
    for (int round = 0; round < kMaxRounds && !queue.empty(); ++round) {
        // The queue is swapped out first, so layouts queued while this loop runs wait for the next
        // round instead of changing the list being walked. What is left after the last round stays
        // queued for the next call.
        for (const Ref<Layout>& layout : std::exchange(queue, {})) {
            if (!layout) continue;
            if (layout->IsRunning() && layout->m_arrangedSize != layout->Object().Size()) layout->Arrange();
            // Cleared only after arranging, so a layout that tries to queue itself from within
            // Arrange is ignored.
            layout->m_isQueued = false;
        }
    }
}

void Layout::OnChildrenChanged() {
    // Forgetting the size forces a new arrangement even when the object's own size is unchanged.
    m_arrangedSize.reset();
    Enqueue();
}

void Layout::Enqueue() {
    if (!std::exchange(m_isQueued, true)) RunLocal<Queue>().layouts.emplace_back(this);
}

std::size_t Layout::ItemsPerLine(std::size_t itemCount, float itemWidth) const {
    if (m_flow != Flow::Grid) return m_flow == Flow::Row ? itemCount : 1;
    if (m_columns > 0) return m_columns;
    // One spacing is added because the last item in a line needs none after it. A width of 320
    // with 20 of padding, a spacing of 10 and items of 90 gives 310 / 100, so 3 items.
    const float room = Object().Size().x - Padding().x + m_spacing.x;
    const float fitting = std::min(room / std::max(itemWidth + m_spacing.x, 1.0f), static_cast<float>(itemCount));
    // Written so that a size which is no number still gives a line one item: an empty line would repeat for ever.
    return fitting > 1 ? static_cast<std::size_t>(fitting) : 1;
}

void Layout::Arrange() {
    std::vector<SceneObject*> items;
    for (const auto& child : Object().ChildList()) {
        if (child->IsActive()) items.push_back(child.get());
    }

    std::vector<Line> lines;
    Vec2 block(0);
    for (std::span<SceneObject* const> rest = items; !rest.empty(); rest = rest.subspan(lines.back().items.size())) {
        // A grid takes its column count from the first active child's width, whatever the others
        // measure.
        const std::size_t count = std::min(ItemsPerLine(items.size(), items[0]->Size().x), rest.size());
        if (!lines.empty()) block.y += m_spacing.y;
        const Line& line = lines.emplace_back(Measure(rest.first(count), m_spacing.x));
        block = {std::max(block.x, line.size.x), block.y + line.size.y};
    }

    if (m_fit) {
        const int axis = m_flow == Flow::Row ? 0 : 1;
        Vec2 size = Object().Size();
        // Without active children the block is 0, so the object shrinks to its padding or m_least,
        // whichever is larger.
        size[axis] = std::max(block[axis] + Padding()[axis], m_least);
        Object().SetSize(size);
    }

    // Recorded after fitting, so that the layout's own resizing does not count as a change.
    m_arrangedSize = Object().Size();
    const Vec2 share = Fractions(m_align);
    const Rect bounds = Object().LocalRect();
    // The block's bottom left corner. Y grows upwards, so the bottom padding is added here and the
    // lines below are placed downwards from the top.
    const Vec2 origin = bounds.min + Vec2(m_padding.x, m_padding.w) + (bounds.Size() - Padding() - block) * share;
    float top = origin.y + block.y;
    for (const Line& line : lines) {
        float left = origin.x + (m_flow == Flow::Grid && m_keepsColumns ? 0 : (block.x - line.size.x) * share.x);
        for (SceneObject* item : line.items) {
            const Vec2 size = item->Size();
            const Vec2 corner(left, top - line.size.y + (line.size.y - size.y) * share.y);
            // An item's position is that of its pivot, not of its corner.
            item->SetLocalPosition({corner + size * item->GetAnchoring().pivot, 0});
            left += size.x + m_spacing.x;
        }
        top -= line.size.y + m_spacing.y;
    }
}

}  // namespace engine
