// TStringList: the ordered list of texts of the run-time library (lines, delimited text, files).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TStringList : public TObjet {
  KORVO_CLASSE(TStringList, TObjet)
 public:
  TStringList() = default;
  virtual ~TStringList() = default;

  int32_t Count() const { return static_cast<int32_t>(FLignes.size()); }
  // Raises EListError "Index de liste hors limites (%d)" outside 0 .. Count - 1.
  const std::string& Strings(int32_t index) const;
  void SetStrings(int32_t index, std::string valeur);
  const std::string& operator[](int32_t index) const { return Strings(index); }
  int32_t Add(std::string valeur);
  void Insert(int32_t index, std::string valeur);
  void Delete(int32_t index);
  void Clear() { FLignes.clear(); }
  void SetCapacity(int32_t capacite) { FLignes.reserve(static_cast<size_t>(capacite > 0 ? capacite : 0)); }
  // Position of the first equal text (exact comparison unless CaseSensitive is off: ASCII case ignored), -1.
  int32_t IndexOf(std::string_view valeur) const;
  void Sort();
  bool CaseSensitive = false;

  // Every line followed by LineBreak (CR LF); setting cuts at CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view texte);
  std::string LineBreak = "\r\n";

  // Delimited text: entries holding a control character or blank, the delimiter or the quote are quoted on reading
  // out (one empty entry alone as two quotes);
  // reading in splits at the delimiter (and at blanks when StrictDelimiter is off) outside quotes.
  std::string DelimitedText() const;
  void SetDelimitedText(std::string_view texte);
  char Delimiter = ',';
  char QuoteChar = '"';
  bool StrictDelimiter = false;

  // Writes Text() in UTF-8 without a byte-order mark; reading decodes by byte-order mark (UTF-8 by default).
  virtual void SaveToFile(const std::string& nomFichier);
  void LoadFromFile(const std::string& nomFichier);

  const std::vector<std::string>& Lignes() const { return FLignes; }
  auto begin() const { return FLignes.begin(); }
  auto end() const { return FLignes.end(); }

 protected:
  std::vector<std::string> FLignes;
};

}  // namespace korvo
