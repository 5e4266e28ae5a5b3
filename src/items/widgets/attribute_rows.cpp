#include "items/widgets/attribute_rows.h"

#include <string>
#include <vector>

#include "engine/controls/text.h"
#include "items/rules/attribute_text.h"
#include "platform/log.h"
#include "toolkit/scene_tree.h"

namespace extend_equipShow {

namespace {

// A row is a text, or holds one.
engine::Text* RowText(engine::Node& row) {
    if (auto* text = row.GetComponent<engine::Text>()) return text;
    std::vector<engine::Text*> texts;
    row.GetComponentsInChildren(texts, true);
    return texts.empty() ? nullptr : texts.front();
}

}  // namespace

int32_t PutAttributeContent(const LogicSer::Attribute& equipAttribute, engine::Node& content,
                            engine::Node* templateNode, bool equip) {
    if (!templateNode) templateNode = content.Child(0);
    if (!templateNode) {
        platform::log::Error("the attribute list {} has no row to copy", content.name);
        return 0;
    }
    const std::vector<std::string> rows = AttributeRowTexts(equipAttribute, equip);
    if (rows.empty()) {
        // The first fill position hides every row; with nothing to write none is shown again.
        UtilsExtend::CloseAllChild(&content, false);
        return 0;
    }
    int32_t n = 0;
    for (const std::string& line : rows)
        n = UtilsExtend::ReloadViewListWithOldChild(&content, n, templateNode, [&line](engine::Node* row) {
            if (!row) return;
            row->SetActive(true);  // a copy of a hidden template starts hidden
            if (engine::Text* text = RowText(*row)) text->text = line;
        });
    return n;
}

}  // namespace extend_equipShow
