// TXiModeleCours: the named course models (each name once) from which courses are created, with what they give
// the courses made from them.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/Type_Cours.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeModeleCours {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t ProprietaireModele = 0;  // a user copy
  bool CoursMobile = false;
  TypeGenreFractionnement Fractionnement = NonFractionnable;
  uint32_t NumeroTypologie = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroSite = 0;
  uint32_t Effectif = 0;
  std::string Memo;
  TypeProtectionAcces ProtectionCours = AccesLibre;
  bool AccesLimiteUtilProfil = false;
  bool RespectDesPauses = false;
  bool PresenceObligatoire = false;
  TypeStatusExportationTaviron StatutExportationTaviron = STV_ExporterNotation;
  std::vector<int32_t> IndispoParDefaut;  // places
  std::vector<int32_t> VoeuParDefaut;     // places
  friend bool operator==(const TypeModeleCours&, const TypeModeleCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeModeleCours, (),
                      (Ident, Nom, ProprietaireModele, CoursMobile, Fractionnement, NumeroTypologie, NumeroPonderation,
                       NumeroSite, Effectif, Memo, ProtectionCours, AccesLimiteUtilProfil, RespectDesPauses,
                       PresenceObligatoire, StatutExportationTaviron, IndispoParDefaut, VoeuParDefaut))

class TXiCopieUtilisateur;
class TXiPonderation;
class TXiSite;
class TXiTypologieCours;

class TXiModeleCours_Base : public TXiClientServeur<TypeModeleCours> {
  KORVO_CLASSE(TXiModeleCours_Base, TXiClientServeur<TypeModeleCours>)
 public:
  TXiModeleCours_Base(TXiCopieUtilisateur* AXiCopieUtilisateur, TXiPonderation* AXiPonderation, TXiSite* AXiSite,
                      TXiTypologieCours* AXiTypologieCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiPonderation* XiPonderation = nullptr;
  TXiSite* XiSite = nullptr;
  TXiTypologieCours* XiTypologieCours = nullptr;
  TIndex* IndexNom = nullptr;  // unique
  TIndex* IndexProprietaireModele = nullptr;
  TIndex* IndexNumeroPonderation = nullptr;
  TIndex* IndexNumeroSite = nullptr;
  TIndex* IndexNumeroTypologie = nullptr;
};

class TXiModeleCours : public TXiModeleCours_Base {
  KORVO_CLASSE(TXiModeleCours, TXiModeleCours_Base)
 public:
  using TXiModeleCours_Base::TXiModeleCours_Base;
  ~TXiModeleCours() override;
  // Owner the connected user's copy, the default typology, weighting and site, not split, exported with grades.
  void InitialiserArticle(TypeModeleCours& article) override;
  std::vector<uint32_t> ChercherParProprietaire(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroTypologie(uint32_t ANumero);
};

}  // namespace korvo
