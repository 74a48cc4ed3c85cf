// Whatever the loader accepts must be safe to search, teach and erode.

#include "communication/prediction/trie.h"
#include "lumofw/support/fuzzing.h"
#include "tries.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), int(size));
    Trie trie;
    if (load(trie, content) != Trie::Loaded)
        return 0;

    for (const QByteArray &key : best(trie, 8)) {
        REQUIRE(key.isEmpty() || trie.bytesById(trie.idOf(key).value()) == key);
        const QByteArray sibling = key.left(key.size() / 2) + content.right(2);
        REQUIRE(trie.bytesById(trie.addWord(sibling)) == sibling);
    }
    trie.wordValueReducedSlot(content.right(6));
    trie.errode();
    trie.tightenBestValues();
    return 0;
}
