// The export fields that list resources: one integer field (the number of resources listed) whose sub-columns
// (civility, name, first name, personalised name, colour, identifier, CAS identifier, code, and for a student's
// classes the entry and exit dates) each hold one value per listed resource; the kinds for teachers, rooms,
// promotions, subjects and students, filled from the planning base.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/requetes/ParametresAffichage.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TBaseXiZK;

// The sub-columns a field may carry (a set: bit values).
enum TypeChampRessource : uint16_t {
  tresCivilite = 1,
  tresNom = 2,
  tresNomObjet = 4,
  tresLibelle = 8,
  tresPrenom = 16,
  tresNomParamListe = 32,
  tresCouleur = 64,
  tresUID = 128,
  tresCAS = 256,
  tresCode = 512
};
using TypeChampsRessource = uint16_t;

KORVO_RS(SupExportUtilitaires, ColonneCivilite, "CIVILITE");
KORVO_RS(SupExportUtilitaires, ColonneNom, "NOM");
KORVO_RS(SupExportUtilitaires, ColonneNomChose, "NOMCHOSE");
KORVO_RS(SupExportUtilitaires, ColonneLibelle, "LIBELLE");
KORVO_RS(SupExportUtilitaires, ColonnePrenom, "PRENOM");
KORVO_RS(SupExportUtilitaires, ColonneNomPerso, "NOMPERSO");
KORVO_RS(SupExportUtilitaires, ColonneCouleur, "COULEUR");
KORVO_RS(SupExportUtilitaires, ColonneUID, "UID");
KORVO_RS(SupExportUtilitaires, ColonneCAS, "ID_CAS");
KORVO_RS(SupExportUtilitaires, ColonneCode, "CODE");
KORVO_RS(SupExportUtilitaires, ColonneDateEntree, "DATEENTREE");
KORVO_RS(SupExportUtilitaires, ColonneDateSortie, "DATESORTIE");
KORVO_RS(SupExportUtilitaires, VueCivilite, "Civilité");
KORVO_RS(SupExportUtilitaires, VueNom, "Nom");
KORVO_RS(SupExportUtilitaires, VuePrenom, "Prénom");
KORVO_RS(SupExportUtilitaires, VueCouleur, "Couleur");
KORVO_RS(SupExportUtilitaires, VueNomPerso, "Nom personnalisé");
KORVO_RS(SupExportUtilitaires, VueUID, "UID-Identifiant");
KORVO_RS(SupExportUtilitaires, VueCAS, "Identifiant CAS");
KORVO_RS(SupExportUtilitaires, VueCode, "Code");
KORVO_RS(SupExportUtilitaires, VueDateEntree, "Date d'entrée");
KORVO_RS(SupExportUtilitaires, VueDateSortie, "Date de sortie");
KORVO_RS(SupExportUtilitaires, VueLibelle, "Libellé");

class TChampExportRessources : public TChampExportInteger {
  KORVO_CLASSE(TChampExportRessources, TChampExportInteger)
 public:
  TChampExportRessources(std::string ANom, TypeChampsRessource AChamps, std::string ASuffixe = {});

  // The view list with the kind's rows, suffixed, inserted right after the entry whose reference is ARacine.
  static TListeViewImportExportChamps RemplacerRacineListeViewChamps(const std::string& ARacine,
                                                                     const TListeViewImportExportChamps& AListe,
                                                                     const std::string& ASuffixe);

  const std::string& Suffixe() const { return FSuffixe; }
  TypeParametresAffichage FormatPerso() const { return FFormatPerso; }
  void SetFormat(TypeParametresAffichage AFormat) { FFormatPerso = AFormat; }
  bool NomPromoComplet() const { return FNomPromoComplet; }
  void SetNomPromoComplet(bool AValeur) { FNomPromoComplet = AValeur; }
  void SetAvecNomGroupeSalle(bool AValeur) { FAvecNomGroupeSalle = AValeur; }

  void SetUneValeurparLigne(bool AValeur);
  // The path of the sub-field ANom + suffix, empty when none.
  std::string GetPathUnSousChamp(const std::string& ANom) const;
  std::vector<std::string> GetListePathSousChamp() const;
  virtual std::vector<std::string> ListePathSousChampSelonAffichage() const;
  // Every sub-field empty, back to its first value.
  void Effacer();
  // Every sub-field back to its first value, the values kept (nothing to do unless one value per line: the joined
  // lists read no position).
  void RevenirPremiereValeur();
  // The sub-field ANom + suffix, null when none.
  TChampExportListeComplexe* SousChamp(const std::string& ANom) const;

  void SetUneValeur(TBaseXiZK& ABase, uint32_t ARessource) { SetValeurs(ABase, {ARessource}); }
  // The count of numbers, then one text per existing resource in each sub-field that has one for its genre.
  virtual void SetValeurs(TBaseXiZK& ABase, const std::vector<uint32_t>& ARessources);
  // Emptied; the kinds fill it from the course over the weeks.
  virtual void SetValeursPourLeCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine);

 protected:
  void AjouterSousChamp(const std::string& ANom, const TChaineRessource& AColonne);
  std::string FSuffixe;
  TypeParametresAffichage FFormatPerso;
  bool FNomPromoComplet = false;
  // As last given to SetUneValeurparLigne.
  bool FUneValeurParLigne = false;
  bool FAvecNomGroupeSalle = false;
};

// Fills the field with the course's resources of the genres of AMasque (bits by genre) over the weeks.
class TChampExportRessourcesDeCours : public TChampExportRessources {
  KORVO_CLASSE(TChampExportRessourcesDeCours, TChampExportRessources)
 public:
  TChampExportRessourcesDeCours(std::string ANom, TypeChampsRessource AChamps, std::string ASuffixe, uint8_t AMasque)
      : TChampExportRessources(std::move(ANom), AChamps, std::move(ASuffixe)), FMasque(AMasque) {}
  void SetValeursPourLeCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine) override;

 private:
  uint8_t FMasque;
};

class TChampExportEnseignants : public TChampExportRessourcesDeCours {
  KORVO_CLASSE(TChampExportEnseignants, TChampExportRessourcesDeCours)
 public:
  static constexpr TypeChampsRessource kDefaut =
      tresCivilite | tresNom | tresPrenom | tresNomParamListe | tresUID | tresCAS | tresCode;
  explicit TChampExportEnseignants(std::string ANom, TypeChampsRessource AChamps = kDefaut,
                                   std::string ASuffixe = "_ENS");
  static TListeViewImportExportChamps RemplacerRacineListeViewChamps(const std::string& ARacine,
                                                                     const TListeViewImportExportChamps& AListe) {
    return TChampExportRessources::RemplacerRacineListeViewChamps(ARacine, AListe, "_ENS");
  }
};

class TChampExportSalles : public TChampExportRessourcesDeCours {
  KORVO_CLASSE(TChampExportSalles, TChampExportRessourcesDeCours)
 public:
  static constexpr TypeChampsRessource kDefaut = tresNomObjet | tresNomParamListe | tresUID | tresCode;
  explicit TChampExportSalles(std::string ANom, TypeChampsRessource AChamps = kDefaut);
  static TListeViewImportExportChamps RemplacerRacineListeViewChamps(const std::string& ARacine,
                                                                     const TListeViewImportExportChamps& AListe) {
    return TChampExportRessources::RemplacerRacineListeViewChamps(ARacine, AListe, "_SAL");
  }
};

class TChampExportPromotions : public TChampExportRessourcesDeCours {
  KORVO_CLASSE(TChampExportPromotions, TChampExportRessourcesDeCours)
 public:
  static constexpr TypeChampsRessource kDefaut = tresNomObjet | tresNomParamListe | tresUID | tresCode;
  explicit TChampExportPromotions(std::string ANom, TypeChampsRessource AChamps = kDefaut);
  static TListeViewImportExportChamps RemplacerRacineListeViewChamps(const std::string& ARacine,
                                                                     const TListeViewImportExportChamps& AListe) {
    return TChampExportRessources::RemplacerRacineListeViewChamps(ARacine, AListe, "_DIP");
  }
};

// A student's classes (and parts) with the entry and exit dates.
class TChampExportPromotionsDEleve : public TChampExportRessources {
  KORVO_CLASSE(TChampExportPromotionsDEleve, TChampExportRessources)
 public:
  static constexpr TypeChampsRessource kDefaut = tresNomObjet | tresNomParamListe | tresUID | tresCode;
  explicit TChampExportPromotionsDEleve(std::string ANom, TypeChampsRessource AChamps = kDefaut);
  void SetPromoEleve(TBaseXiZK& ABase, uint32_t AEleve, bool ANomsComplets, bool AClassesSeules);
  static TListeViewImportExportChamps RemplacerRacineListeViewChamps(const std::string& ARacine,
                                                                     const TListeViewImportExportChamps& AListe) {
    return TChampExportRessources::RemplacerRacineListeViewChamps(ARacine, AListe, "_DIP");
  }
};

class TChampExportMatieres : public TChampExportRessources {
  KORVO_CLASSE(TChampExportMatieres, TChampExportRessources)
 public:
  static constexpr TypeChampsRessource kDefaut = tresLibelle | tresNomParamListe | tresCouleur | tresUID | tresCode;
  explicit TChampExportMatieres(std::string ANom, TypeChampsRessource AChamps = kDefaut, std::string ASuffixe = "_MAT");
  void SetValeurs(TBaseXiZK& ABase, const std::vector<uint32_t>& AMatieres) override;
  std::vector<std::string> ListePathSousChampSelonAffichage() const override;
  // Value 1, the label alone in the name sub-column.
  void SetLibelleSeul(const std::string& ALibelle);
  static TListeViewImportExportChamps RemplacerRacineListeViewChamps(const std::string& ARacine,
                                                                     const TListeViewImportExportChamps& AListe,
                                                                     const std::string& ASuffixe = "_MAT");
};

class TChampExportEtudiants : public TChampExportRessources {
  KORVO_CLASSE(TChampExportEtudiants, TChampExportRessources)
 public:
  TChampExportEtudiants(std::string ANom, TypeChampsRessource AChamps, std::string ASuffixe = {})
      : TChampExportRessources(std::move(ANom), AChamps, std::move(ASuffixe)) {}
  void SetValeurs(TBaseXiZK& ABase, const std::vector<uint32_t>& AEleves) override;
  // The students of the course's groups, classes, TDs and options over the weeks, each once.
  void SetValeursPourLeCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine) override;
};

}  // namespace korvo
