// TObjetMime: a node of a MIME message (its header lines and either a content text or child sections), written
// out as 7-bit text: header lines folded at "; ", words above ASCII as RFC 2047 encoded words, multipart
// boundaries; and the base64 and Q encodings it uses.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

KORVO_RS(ObjetMime, EnteteInvalide, "Ligne d'entête de courrier invalide (retour à la ligne ou caractère nul) : %s");

// The preamble of a multipart message (wire text, never translated).
inline constexpr std::string_view kPreambuleMultiPartie = "This is a multi-part message in MIME format.";

class TObjetMime : public TObjet {
  KORVO_CLASSE(TObjetMime, TObjet)
 public:
  // Adds "Content-Type: " + ATypeMedia and, when ACodage is not empty, "Content-Transfer-Encoding: " + ACodage.
  // A multipart media type gets a boundary: ASeparateur, or a random one when empty, appended to the type as
  // "; boundary=\"...\"".
  TObjetMime(std::string_view ATypeMedia, std::string_view ACodage, std::string_view ASeparateur = {});
  ~TObjetMime() override;
  TObjetMime(const TObjetMime&) = delete;
  TObjetMime& operator=(const TObjetMime&) = delete;

  // Appends a complete header line; raises EArgumentException when it holds CR, LF or NUL.
  void AjouterEntete(std::string_view ALigne);
  // A child node with these two headers, owned by this one.
  TObjetMime* AjouterSection(std::string_view ATypeMedia, std::string_view ACodage, std::string_view ASeparateur = {});

  const std::vector<std::string>& Entetes() const { return FEntetes; }
  size_t NombreSections() const { return FSections.size(); }
  TObjetMime* GetSection(size_t AIndice) const { return FSections.at(AIndice).get(); }

  const std::string& Contenu() const { return FContenu; }
  void SetContenu(std::string AContenu) { FContenu = std::move(AContenu); }
  const std::string& Separateur() const { return FSeparateur; }
  bool ReduireSiUneSeuleSection() const { return FReduireSiUneSeuleSection; }
  void SetReduireSiUneSeuleSection(bool AValeur) { FReduireSiUneSeuleSection = AValeur; }

  // The node as text: "MIME-Version: 1.0" first when AConteneur (the node is the whole message), its headers then
  // AEntetesSuplementaires, folded and encoded, then the content or the sections. Always ends with CR LF.
  virtual std::string EnChaine(const std::vector<std::string>& AEntetesSuplementaires, bool AConteneur) const;

  // The whole stream, from its start, as base64 in lines of 76 characters separated by CR LF.
  static std::string EncoderEnBase64(TStream& AFlux);
  static std::string EncoderEnBase64(std::string_view AOctets);
  // The Q form of one word: its UTF-8 bytes, "!*+-/" and letters and digits as they are, every other byte "=XX".
  static std::string EncoderMotQ(std::string_view ATexte);
  // The line with its words above ASCII (or holding a control character or "=?") as encoded words
  // ("=?utf-8?Q?...?="), joined across short gaps; an encoded word longer than 75 characters is split into several,
  // folded on lines of their own, and a line longer than 998 bytes is folded at a blank (a run of more than 900
  // characters without blank is encoded, so that it can be split).
  static std::string EncoderEntete(std::string_view ALigne);

 private:
  // EnChaine's work, appended to one buffer.
  void Ecrire(std::string& ASortie, const std::vector<std::string>& AEntetesSuplementaires, bool AConteneur) const;
  size_t TailleEstimee() const;

  std::vector<std::string> FEntetes;
  std::string FContenu;
  std::vector<std::unique_ptr<TObjetMime>> FSections;
  std::string FSeparateur;
  bool FReduireSiUneSeuleSection = false;
};

}  // namespace korvo
