#include "listcharacters.h"

#include "store/liststore.h"

namespace {

// Counts entries 1 to listsize of a column again when it changed since it was last counted.
template <typename Column>
const CharacterCounts& counted(Column& column, const ListArray& texts, int listsize) {
    if (column.counted && column.revision == texts.revision() && column.listsize == listsize) {
        return column.counts;
    }
    column.counts = {};
    const QList<QString>& items = texts.items();
    for (int k = 1; k <= listsize && k < items.size(); ++k) {
        column.counts.add(items[k]);
    }
    column.counted = true;
    column.revision = texts.revision();
    column.listsize = listsize;
    return column.counts;
}

}  // namespace

const TypingCharacters& ListCharacters::forColumns(const ListStore& store, bool words,
                                                   bool definitions) {
    static const TypingCharacters none;
    const int which = (words ? 1 : 0) | (definitions ? 2 : 0);
    if (which == 0) {
        return none;
    }
    Result& result = results_[which];
    const bool wordsFresh = words_.counted && words_.revision == store.Wordlist.revision() &&
                            words_.listsize == store.Listsize;
    const bool definitionsFresh = definitions_.counted &&
                                  definitions_.revision == store.Deflist.revision() &&
                                  definitions_.listsize == store.Listsize;
    if (result.worked && result.listsize == store.Listsize &&
        (!words || (wordsFresh && result.wordRevision == words_.revision)) &&
        (!definitions ||
         (definitionsFresh && result.definitionRevision == definitions_.revision))) {
        return result.characters;
    }
    CharacterCounts counts;
    if (words) {
        counts.add(counted(words_, store.Wordlist, store.Listsize));
    }
    if (definitions) {
        counts.add(counted(definitions_, store.Deflist, store.Listsize));
    }
    result.characters = typingCharacters(counts);
    result.worked = true;
    result.wordRevision = words_.revision;
    result.definitionRevision = definitions_.revision;
    result.listsize = store.Listsize;
    return result.characters;
}
