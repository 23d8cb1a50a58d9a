#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

KORVO_RS(ListeChaines, IndexHorsLimites, "Index de liste hors limites (%d)");

const std::string& TStringList::Strings(int32_t index) const {
  if (index < 0 || index >= Count()) throw EListError(Format(ListeChaines_RS_IndexHorsLimites, {index}));
  return FLignes[static_cast<size_t>(index)];
}

void TStringList::SetStrings(int32_t index, std::string valeur) {
  Strings(index);
  FLignes[static_cast<size_t>(index)] = std::move(valeur);
}

int32_t TStringList::Add(std::string valeur) {
  FLignes.push_back(std::move(valeur));
  return Count() - 1;
}

void TStringList::Insert(int32_t index, std::string valeur) {
  if (index < 0 || index > Count()) throw EListError(Format(ListeChaines_RS_IndexHorsLimites, {index}));
  FLignes.insert(FLignes.begin() + index, std::move(valeur));
}

void TStringList::Delete(int32_t index) {
  Strings(index);
  FLignes.erase(FLignes.begin() + index);
}

int32_t TStringList::IndexOf(std::string_view valeur) const {
  for (int32_t i = 0; i < Count(); ++i) {
    const auto& l = FLignes[static_cast<size_t>(i)];
    if (CaseSensitive ? l == valeur : EgalesSansCasseAscii(l, valeur)) return i;
  }
  return -1;
}

void TStringList::Sort() { std::stable_sort(FLignes.begin(), FLignes.end()); }

std::string TStringList::Text() const {
  std::string r;
  for (const auto& l : FLignes) r.append(l).append(LineBreak);
  return r;
}

void TStringList::SetText(std::string_view texte) {
  FLignes.clear();
  size_t debut = 0;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r' || texte[i] == '\n') {
      FLignes.emplace_back(texte.substr(debut, i - debut));
      if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      debut = i + 1;
    }
  }
  if (debut < texte.size()) FLignes.emplace_back(texte.substr(debut));
}

std::string TStringList::DelimitedText() const {
  // A list of one empty entry is written as two quotes, so that it reads back as one entry.
  if (FLignes.size() == 1 && FLignes[0].empty()) return std::string(2, QuoteChar);
  std::string r;
  const auto blanc = [](char c) { return c != 0 && static_cast<unsigned char>(c) <= ' '; };
  for (size_t i = 0; i < FLignes.size(); ++i) {
    if (i > 0) r += Delimiter;
    const auto& l = FLignes[i];
    const bool citer = std::any_of(
        l.begin(), l.end(), [&](char c) { return c == Delimiter || c == QuoteChar || (!StrictDelimiter && blanc(c)); });
    if (!citer) {
      r += l;
      continue;
    }
    r += QuoteChar;
    for (char c : l) {
      if (c == QuoteChar) r += QuoteChar;
      r += c;
    }
    r += QuoteChar;
  }
  return r;
}

void TStringList::SetDelimitedText(std::string_view texte) {
  FLignes.clear();
  size_t i = 0;
  auto blanc = [&](char c) { return !StrictDelimiter && c > 0 && c <= ' '; };
  while (i < texte.size() && blanc(texte[i])) ++i;
  if (i >= texte.size()) return;
  while (true) {
    std::string piece;
    if (i < texte.size() && texte[i] == QuoteChar) {
      ++i;
      while (i < texte.size()) {
        if (texte[i] == QuoteChar) {
          if (i + 1 < texte.size() && texte[i + 1] == QuoteChar) {
            piece += QuoteChar;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        piece += texte[i++];
      }
    } else {
      while (i < texte.size() && texte[i] != Delimiter && !blanc(texte[i])) piece += texte[i++];
    }
    FLignes.push_back(std::move(piece));
    while (i < texte.size() && blanc(texte[i])) ++i;
    if (i >= texte.size()) break;
    if (texte[i] == Delimiter) {
      ++i;
      while (i < texte.size() && blanc(texte[i])) ++i;
      if (i >= texte.size()) {
        FLignes.emplace_back();
        break;
      }
    }
  }
}

void TStringList::SaveToFile(const std::string& nomFichier) {
  TFichierTexte fichier(TPath::VersLocal(nomFichier), TModeFichier::Creation);
  fichier.EcrireContenu(Text(), TEncodage::UTF8());
}

void TStringList::LoadFromFile(const std::string& nomFichier) {
  TFichierTexte fichier(TPath::VersLocal(nomFichier), TModeFichier::Lecture);
  std::string texte;
  fichier.LireContenu(texte, TEncodage::UTF8());
  SetText(texte);
}

}  // namespace korvo
