// Streams that read and write their whole content as text, with byte-order-mark detection: file, memory and
// read-only resource forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

// Reads the whole stream from position 0: the encoding comes from the byte-order mark, else the default.
int64_t LireContenuFlux(TStream& flux, std::string& contenu, const TEncodage& parDefaut,
                        const TEncodage** effectif = nullptr);
// Truncates the stream, then writes the preamble and the encoded text; an empty text writes nothing.
int64_t EcrireContenuFlux(TStream& flux, std::string_view contenu, const TEncodage& encodage);

#define KORVO_OPERATIONS_TEXTE                                                                        \
  int64_t LireContenu(std::string& contenu, const TEncodage& parDefaut) {                             \
    return LireContenuFlux(*this, contenu, parDefaut);                                                \
  }                                                                                                   \
  int64_t LireContenu(std::string& contenu, const TEncodage& parDefaut, const TEncodage*& effectif) { \
    LibererEncodage(effectif);                                                                        \
    return LireContenuFlux(*this, contenu, parDefaut, &effectif);                                     \
  }

class TFichierTexte : public TFileStream {
  KORVO_CLASSE(TFichierTexte, TFileStream)
 public:
  using TFileStream::TFileStream;
  KORVO_OPERATIONS_TEXTE
  int64_t EcrireContenu(std::string_view contenu, const TEncodage& encodage) {
    return EcrireContenuFlux(*this, contenu, encodage);
  }
};

class TFluxMemoireTexte : public TMemoryStream {
  KORVO_CLASSE(TFluxMemoireTexte, TMemoryStream)
 public:
  KORVO_OPERATIONS_TEXTE
  int64_t EcrireContenu(std::string_view contenu, const TEncodage& encodage) {
    return EcrireContenuFlux(*this, contenu, encodage);
  }
};

// Read-only bytes embedded in the program (the resources of a module): writing transfers nothing.
class TRessourceTexte : public TMemoryStream {
  KORVO_CLASSE(TRessourceTexte, TMemoryStream)
 public:
  explicit TRessourceTexte(std::string_view octets);
  int64_t Write(const void*, int64_t) override { return 0; }
  void SetSize(int64_t) override { throw EStreamError(Flux_RS_ErreurTailleFlux); }
  KORVO_OPERATIONS_TEXTE
};

#undef KORVO_OPERATIONS_TEXTE

}  // namespace korvo
