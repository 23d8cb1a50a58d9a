#include "CommunProduits/ImportExport/TextStreamReader.h"

namespace korvo {

TTextStreamReader::TTextStreamReader(TStream& AStream, const TEncodage* AEncodingSiPasBOM)
    : FStream(AStream), FDefaultEncoding(AEncodingSiPasBOM ? AEncodingSiPasBOM : &TEncodage::Ansi()) {
  Rembobiner();
}

void TTextStreamReader::Rembobiner() {
  FStream.SetPosition(0);
  FLignesLues = false;
  FCurseur = 0;
}

bool TTextStreamReader::MemesOctets(std::string_view AOctets) const {
  if (!FTexteEgalOctets) return AOctets == FOctets;
  return AOctets.size() == FPreambule.size() + FTexte.size() && AOctets.starts_with(FPreambule) &&
         AOctets.substr(FPreambule.size()) == FTexte;
}

void TTextStreamReader::ChargerLignes() {
  FStream.SetPosition(0);
  const int64_t taille = FStream.GetSize();
  std::string_view octets;
  std::string lus;
  if (taille > 0) {
    if (TMemoryStream* memoire = FStream.CommeMemoire()) {
      octets = std::string_view(reinterpret_cast<const char*>(memoire->Avancer(taille)), static_cast<size_t>(taille));
    } else {
      lus.resize(static_cast<size_t>(taille));
      FStream.ReadBuffer(lus.data(), taille);
      octets = lus;
    }
  }
  FLignesLues = true;
  // The same bytes give the same lines.
  if (FDecode && MemesOctets(octets)) return;
  FDecode = false;
  FTexte.clear();
  size_t bom = 0;
  if (!octets.empty()) {
    const TEncodage* encodage = nullptr;
    bom = DetecterEncodage(octets, encodage, *FDefaultEncoding);
    FTexte = encodage->Decoder(reinterpret_cast<const uint8_t*>(octets.data()) + bom, octets.size() - bom);
  }
  // A NUL character ends the text.
  if (size_t nul = FTexte.find('\0'); nul != std::string::npos) FTexte.resize(nul);
  // Text read as it stands (UTF-8) is not kept twice.
  FTexteEgalOctets = octets.substr(bom) == FTexte;
  if (FTexteEgalOctets) {
    FPreambule.assign(octets.substr(0, bom));
    FOctets = std::string();
  } else {
    FPreambule.clear();
    if (lus.empty())
      FOctets.assign(octets);
    else
      FOctets = std::move(lus);
  }
  DecouperLignes();
  FCopieAJour = false;
  FDecode = true;
}

void TTextStreamReader::DecouperLignes() {
  FDebuts.clear();
  FFins.clear();
  const char* texte = FTexte.data();
  const size_t n = FTexte.size();
  size_t debut = 0;
  for (size_t i = 0; i < n; ++i) {
    const char c = texte[i];
    if (c != '\r' && c != '\n') continue;
    TypeFinLigne fin = c == '\r' ? TypeFinLigne::CR : TypeFinLigne::LF;
    if (c == '\r' && i + 1 < n && texte[i + 1] == '\n') {
      fin = TypeFinLigne::CRLF;
      ++i;
    }
    FDebuts.push_back(debut);
    FFins.push_back(fin);
    debut = i + 1;
  }
  if (debut < n) {
    FDebuts.push_back(debut);
    FFins.push_back(TypeFinLigne::Aucune);
  }
}

std::string_view TTextStreamReader::Ligne(size_t AIndex) const {
  const TypeFinLigne fin = FFins[AIndex];
  const size_t apres = AIndex + 1 < FDebuts.size() ? FDebuts[AIndex + 1] : FTexte.size();
  const size_t longueurFin = fin == TypeFinLigne::CRLF ? 2 : fin == TypeFinLigne::Aucune ? 0 : 1;
  return std::string_view(FTexte).substr(FDebuts[AIndex], apres - longueurFin - FDebuts[AIndex]);
}

std::string_view TTextStreamReader::LireLigne() {
  if (!FLignesLues) ChargerLignes();
  if (FCurseur >= static_cast<int32_t>(FDebuts.size())) return {};
  return Ligne(static_cast<size_t>(FCurseur++));
}

int32_t TTextStreamReader::GetNbLignes() {
  if (!FLignesLues) ChargerLignes();
  return static_cast<int32_t>(FDebuts.size());
}

const std::vector<std::string>& TTextStreamReader::AllLines() {
  if (!FLignesLues) ChargerLignes();
  if (!FCopieAJour) {
    FCopieLignes.clear();
    FCopieLignes.reserve(FDebuts.size());
    for (size_t i = 0; i < FDebuts.size(); ++i) FCopieLignes.emplace_back(Ligne(i));
    FCopieAJour = true;
  }
  return FCopieLignes;
}

TTextStreamReader::TypeFinLigne TTextStreamReader::FinLigne(int32_t AIndex) const {
  if (!FLignesLues || AIndex < 0 || AIndex >= static_cast<int32_t>(FFins.size())) return TypeFinLigne::Aucune;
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
