#include "CommunProduits/ImportExport/TextStreamReader.h"

#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"

namespace korvo {

TTextStreamReader::TTextStreamReader(TStream& AStream, const TEncodage* AEncodingSiPasBOM)
    : FStream(AStream), FDefaultEncoding(AEncodingSiPasBOM ? AEncodingSiPasBOM : &TEncodage::Ansi()) {
  Rembobiner();
}

void TTextStreamReader::Rembobiner() {
  FStream.SetPosition(0);
  FLignes.clear();
  FFins.clear();
  FLignesLues = false;
  FCurseur = 0;
}

void TTextStreamReader::ChargerLignes() {
  std::string texte;
  LireContenuFlux(FStream, texte, *FDefaultEncoding);
  // A NUL character ends the text.
  if (size_t nul = texte.find('\0'); nul != std::string::npos) texte.resize(nul);
  FLignes.clear();
  FFins.clear();
  size_t debut = 0;
  const size_t n = texte.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = texte[i];
    if (c != '\r' && c != '\n') continue;
    FLignes.emplace_back(texte, debut, i - debut);
    if (c == '\r' && i + 1 < n && texte[i + 1] == '\n') {
      FFins.push_back(TypeFinLigne::CRLF);
      ++i;
    } else {
      FFins.push_back(c == '\r' ? TypeFinLigne::CR : TypeFinLigne::LF);
    }
    debut = i + 1;
  }
  if (debut < n) {
    FLignes.emplace_back(texte, debut, n - debut);
    FFins.push_back(TypeFinLigne::Aucune);
  }
  FLignesLues = true;
}

std::string TTextStreamReader::ReadLine() {
  if (!FLignesLues) ChargerLignes();
  if (FCurseur >= static_cast<int32_t>(FLignes.size())) return {};
  return FLignes[static_cast<size_t>(FCurseur++)];
}

int32_t TTextStreamReader::GetNbLignes() {
  if (!FLignesLues) ChargerLignes();
  return static_cast<int32_t>(FLignes.size());
}

const std::vector<std::string>& TTextStreamReader::AllLines() {
  if (!FLignesLues) ChargerLignes();
  return FLignes;
}

TTextStreamReader::TypeFinLigne TTextStreamReader::FinLigne(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FFins.size())) return TypeFinLigne::Aucune;
  return FFins[static_cast<size_t>(AIndex)];
}

const char* TexteFinLigne(TTextStreamReader::TypeFinLigne AFin) {
  switch (AFin) {
    case TTextStreamReader::TypeFinLigne::CRLF:
      return "\r\n";
    case TTextStreamReader::TypeFinLigne::CR:
      return "\r";
    case TTextStreamReader::TypeFinLigne::LF:
      return "\n";
    default:
      return "";
  }
}

}  // namespace korvo
