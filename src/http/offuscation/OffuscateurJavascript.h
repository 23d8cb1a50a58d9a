// TOffuscateurJavascript: shrinks scripts and style sheets (comments, blocks marked for debug builds, assert calls,
// needless blanks and line breaks; long lines broken after semicolons) over a doubly linked list of tokens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "http/offuscation/ParseurCodeJavascript.h"

namespace korvo {

class TStream;
class TTraceSimple;

enum class TypeLangageOffuscation : uint8_t { TLO_Javascript, TLO_Css };

enum TypeOptionOffuscation : uint8_t {
  TOO_SupprimerCommentaires,
  TOO_SupprimerCaracteresInutile,
  TOO_SupprimerAssert,
  TOO_SupprimerZoneDEBUG,
};
using TypeOptionsOffuscation = uint8_t;  // bit n: value n
inline constexpr TypeOptionsOffuscation OptionOffuscation(TypeOptionOffuscation AOption) {
  return static_cast<TypeOptionsOffuscation>(1u << AOption);
}
inline constexpr TypeOptionsOffuscation TouteOptionOffuscation = 0x0F;

// The markers of a block kept out of release builds.
inline constexpr std::string_view MarqueDebutZoneDebug = "/*[IF DEBUG]*/";
inline constexpr std::string_view MarqueFinZoneDebug = "/*[ENDIF DEBUG]*/";

// One token. A section owns the ones that follow it: a list frees its chain from its first section.
class TSection {
 public:
  TSection() = default;
  TSection(std::string AToken, std::string APreToken, TypeGenreTokenJs AGenre, bool ANouvelleLigne)
      : Token(std::move(AToken)), PreToken(std::move(APreToken)), GenreToken(AGenre), NouvelleLigne(ANouvelleLigne) {}
  ~TSection();
  TSection(const TSection&) = delete;
  TSection& operator=(const TSection&) = delete;

  TSection* Suivant() const { return FSuivant.get(); }
  TSection* Precedent() const { return FPrecedent; }
  bool Est(TypeGenreTokenJs AGenre, std::string_view AToken) const { return GenreToken == AGenre && Token == AToken; }

  std::string Token;
  std::string PreToken;  // the blanks written before it
  TypeGenreTokenJs GenreToken = TypeGenreTokenJs::FIN;
  bool NouvelleLigne = false;  // a line break is written before it
  struct {
    int32_t Ligne = 0;    // the tokenizer's line, from 0
    int32_t Colonne = 0;  // its column after the token
  } PositionInitiale;

 private:
  friend class TSections;
  std::unique_ptr<TSection> FSuivant;
  TSection* FPrecedent = nullptr;
};

class TSections {
 public:
  explicit TSections(std::string ANom) : FNom(std::move(ANom)) {}
  TSections(const TSections&) = delete;
  TSections& operator=(const TSections&) = delete;

  // Appends at the end; answers the section.
  TSection* Ajouter(std::unique_ptr<TSection> ASection);
  // Inserts before a section of the list (at the end when ASuivante is null); answers the new section.
  TSection* InsererAvant(TSection* ASuivante, std::unique_ptr<TSection> ASection);
  // Unlinks and frees the section; answers its predecessor (null when it was the first).
  TSection* Supprimer(TSection* ASection);
  // Cuts the list before the section and hands over the detached chain it heads.
  std::unique_ptr<TSection> ExtraireAPartirDeSection(TSection* ASection);

  TSection* GetPremier() const { return FPremiereSection.get(); }
  TSection* GetDernier() const { return FDerniereSection; }
  static TSection* GetSuivant(const TSection* ASection) { return ASection ? ASection->Suivant() : nullptr; }
  static TSection* GetPrecedent(const TSection* ASection) { return ASection ? ASection->Precedent() : nullptr; }
  const std::string& Nom() const { return FNom; }

 private:
  std::unique_ptr<TSection> FPremiereSection;
  TSection* FDerniereSection = nullptr;
  std::string FNom;
};

class TOffuscateurJavascript {
 public:
  explicit TOffuscateurJavascript(TypeLangageOffuscation ALangage, TTraceSimple* ATrace = nullptr)
      : FTrace(ATrace), FLangage(ALangage) {}

  // ANbMaxCaracteresLigne > 0 breaks longer lines after a semicolon.
  std::string OffuscerChaine(std::string_view AChaine, const std::string& ANomFichier, TypeOptionsOffuscation AOptions,
                             int32_t ANbMaxCaracteresLigne);
  // Reads the stream from its start as text (UTF-8 unless a byte-order mark says otherwise); answers a new memory
  // stream holding the result in UTF-8.
  std::unique_ptr<TStream> OffuscerStream(const std::string& ANomFichier, TStream& AStream,
                                          TypeOptionsOffuscation AOptions, int32_t ANbMaxCaracteresLigne);

  // The token list of a text (the first step, exposed for checks).
  static std::unique_ptr<TSections> Decouper(std::string_view AChaine, const std::string& ANomFichier,
                                             bool ASupprimerZoneDebug);
  // The text of a list: a line break (CR LF) before each section that asks for one, then its blanks and its token.
  static std::string Ecrire(const TSections& ASections);

 private:
  void SupprimerAsserts(TSections& ASections);
  static void ReduireBlancs(TSections& ASections);
  static void CouperLignes(TSections& ASections, int32_t ANbMaxCaracteresLigne);
  void Tracer(const std::string& ATexte);

  TTraceSimple* FTrace;  // borrowed, may be null
  TypeLangageOffuscation FLangage;
};

}  // namespace korvo
