import QtQuick
import Tavo

// A category of the enterprise's own. The built-in ones are 默认大类型.
CategoryCard {
    IconButton { objectName: "加号"; glyph: "add_circle"; size: 22; glyphColor: Theme.accent; text: "添加标签" }
    IconButton { objectName: "编辑"; glyph: "edit"; size: 20; glyphColor: Theme.secondary; text: "修改分类名称" }
    IconButton { objectName: "删除"; glyph: "delete_outline"; size: 22; glyphColor: Theme.secondary; text: "删除分类" }
}
