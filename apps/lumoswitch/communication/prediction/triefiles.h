#pragma once

// A language's files are named by its code, such as fi_FI, and one of these.
constexpr char vocabularySuffix[] = "_wordList.trie";
constexpr char bigramSuffix[] = "_bigram.trie";
constexpr char trigramSuffix[] = "_trigram.trie";
