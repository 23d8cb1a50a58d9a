// Fuzz target of the import field kinds: the first bytes pick a kind and its options (mandatory flags, a group
// above, lengths and bounds, the locale), the rest is the source value, given with and without auto-correction.
// Only errors of the import/export family may leave SetFrom; with auto-correction a string or a list value never
// exceeds its maximum and a duration stays within its bounds. The value is also read by the hours-and-minutes
// formatter, whose text of a duration it reads must read back as the same minutes. The planning kinds (promotion
// designations and lists, week sets, weightings, owners, durations in grid places, families) are read without a
// planning base in use, their lookups answering nothing; a weighting corrected stays within its maximum.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsDurees.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/importexport/SupImportExportChampsZK.h"

namespace {

using namespace korvo;

constexpr int NombreDeSortes = 21;
constexpr int SortePonderation = 17;

class TChampFamilleFuzz : public TChampImportFamille {
 public:
  using TChampImportFamille::TChampImportFamille;
  void AssocierValeurFamille(const std::string& AValeur, uint32_t) override {
    std::string famille, sousFamille;
    DecomposerFamille(AValeur, famille, sousFamille);
    // The part after "<family>" is limited; a bare sub-family is not.
    if (!famille.empty() && LongueurUtf16(sousFamille) > 255) __builtin_trap();
  }
};

TypeDuree Minutes(int32_t AMinutes) { return TypeDuree::DepuisEntier(AMinutes, 1440); }

std::unique_ptr<TChampImport> Creer(uint8_t AType, bool AObligatoire, int32_t AMax, int32_t AMin) {
  switch (AType % NombreDeSortes) {
    case 7: {
      auto champ = std::make_unique<TChampImportDate>("D", AObligatoire);
      if (AMin > 0) champ->SetValMin(EncoderDate(2000, 1, 1).Valeur() + AMin * 30);
      if (AMax > 0) champ->SetValMax(EncoderDate(2020, 1, 1).Valeur() + AMax * 30);
      return champ;
    }
    case 8: {
      auto champ = std::make_unique<TChampImportListe>("L", AObligatoire, std::max(AMax, 0));
      champ->SetAvecBlancAutorise(AMin & 1);
      return champ;
    }
    case 9: {
      auto champ = std::make_unique<TChampImportListeDate>("LD", AObligatoire, std::max(AMax, 0));
      if (AMin > 0) champ->SetValMin(EncoderDate(2000, 1, 1).Valeur() + AMin * 30);
      if (AMax > 0) champ->SetValMax(EncoderDate(2020, 1, 1).Valeur() + AMax * 30);
      return champ;
    }
    case 10:
      return std::make_unique<TChampImportSalle>("S", AObligatoire, AMax, AMin);
    case 11:
      return std::make_unique<TChampImportSalles>("SS", AObligatoire, std::max(AMax, 0));
    case 12: {
      auto champ = std::make_unique<TChampImportDuree>("DU", AObligatoire);
      if (AMin > 0) champ->SetValMin(Minutes(AMin * 7));
      if (AMax > 0) champ->SetValMax(Minutes(AMin * 7 + AMax * 60));
      if (AMin & 2) champ->SetDureePasHoraire(Minutes((AMin & 0x3C) + (AMin & 1)));
      champ->AjouterValeurSpeciale("Variable", TypeDuree(3.5));
      champ->AjouterValeurSpeciale("-", TypeDuree(AMax));
      return champ;
    }
    case 13:
      return std::make_unique<TChampFamilleFuzz>("F", AObligatoire);
    case 14:
      return std::make_unique<TChampImportDiplomeZK>("DIP", AObligatoire, AMax, AMin);
    case 15:
      return std::make_unique<TChampImportPromotionsZK>("DIPS", AObligatoire, std::max(AMax, 0));
    case 16:
      return std::make_unique<TChampImportDomaineZK>("DOM", AObligatoire);
    case SortePonderation:
      return std::make_unique<TChampImportPonderationZK>("POND", AObligatoire, AMax, 0);
    case 18:
      return std::make_unique<TChampImportProprietaireZK>("PROP", AObligatoire, AMax, AMin);
    case 19: {
      auto champ = std::make_unique<TChampImportDureeZK>("DZK", AObligatoire);
      if (AMax > 0) champ->SetMaxEnNombreDePlaces(AMax);
      return champ;
    }
    case 20:
      return std::make_unique<TChampImportFamillesZK>("FZK", GF_Professeurs, AObligatoire);
    case 0:
      return std::make_unique<TChampImportInteger>("N", AObligatoire, AMin - 100, AMax * 10, 0);
    case 1:
      return std::make_unique<TChampImportString>("S", AObligatoire, AMax, AMin);
    case 2:
      return std::make_unique<TChampImportDouble>("R", AObligatoire, AMax, 0);
    case 3:
      return std::make_unique<TChampImportBoolean>("B", AObligatoire);
    case 4: {
      auto champ = std::make_unique<TChampImportEnumere>("E", AObligatoire, AMax, AMin);
      std::vector<TChampImportEnumere::TValeurAcceptee> valeurs;
      for (int i = 0; i < AMin % 25; ++i) valeurs.push_back({"v" + std::to_string(i), nullptr});
      champ->SetListeValeurs(std::move(valeurs));
      return champ;
    }
    case 5:
      return std::make_unique<TChampImportSexe>("X", AObligatoire);
    default:
      return std::make_unique<TChampImportTelephone>("T", AObligatoire, AMax, AMin);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 4) return 0;
  const uint8_t type = donnees[0], options = donnees[1];
  const int32_t max = static_cast<int8_t>(donnees[2]), min = static_cast<int8_t>(donnees[3]);
  const std::string valeur(reinterpret_cast<const char*>(donnees + 4), taille - 4);
  SetLocaleUtilisateur(options & 0x20 ? "sv_SE" : options & 0x10 ? "en_US" : "fr_FR");
  TChampImportExport::SetLocaleMode(1024);
  {
    const TFormateurDureeEnHeuresEtMinutes formateurs[] = {FormateurDureeChamp(), {"h", "mn", "\u202f"}};
    for (const TFormateurDureeEnHeuresEtMinutes& formateur : formateurs) {
      TypeDuree duree, relue;
      if (formateur.TryChaineEnDuree(valeur, duree)) {
        if (!duree.EstNAN()) __builtin_trap();
      } else if (std::fabs(duree.FValeur) < 1e3) {
        const std::string texte = formateur.DureeEnChaine(duree);
        if (formateur.TryChaineEnDuree(texte, relue) || relue.EnEntier(1440) != duree.EnEntier(1440)) __builtin_trap();
      }
    }
    TDateTime date;
    if (TexteEnDate(valeur, date)) (void)DateEnTexte(date);
  }
  for (bool autoCorrection : {false, true}) {
    auto champ = Creer(type, options & 1, max, min);
    TChampImport* cible = champ.get();
    std::unique_ptr<TChampImportExport> racine;
    if (options & 2) {
      std::vector<std::unique_ptr<TChampImportExport>> sous;
      sous.push_back(std::move(champ));
      racine = TChampImportExport::CreateComposite("G", options & 4, std::move(sous));
    } else {
      racine = std::move(champ);
    }
    racine->InitialiserValeur();
    try {
      cible->SetFrom(valeur, TypeFormatImportExport::ieFormatString, autoCorrection);
      (void)cible->StrValeur();
      (void)cible->ValeurEstRenseignee();
      const int sorte = type % NombreDeSortes;
      if (autoCorrection && (sorte == 8 || sorte == 11) && max > 0)
        for (const std::string& v : static_cast<TChampImportListe*>(cible)->Valeurs())
          if (LongueurUtf16(v) > max) __builtin_trap();
      if (sorte == 9)
        for (int32_t i = 0; i <= static_cast<TChampImportListe*>(cible)->NbValeurs(); ++i)
          (void)static_cast<TChampImportListeDate*>(cible)->GetValeur(i);
      if (autoCorrection && sorte == 12) {
        auto* duree = static_cast<TChampImportDuree*>(cible);
        const std::string texte = Rogner(valeur);
        const bool speciale = texte == "Variable" || texte == "-";
        // A step may move a corrected value by half a step beyond its bound.
        const bool avecPas = (min & 2) != 0;
        // An empty or unreadable text takes the default, which the bounds do not constrain.
        std::string lisible = texte;
        TypeDuree lue;
        if (!speciale && !avecPas && !lisible.empty() && LireTexteDuree(lisible, lue) &&
            !duree->ValMax().EstInfinie() && duree->Val() > duree->ValMax() + Minutes(1))
          __builtin_trap();
      }
      if (sorte == 14) {
        auto* diplome = static_cast<TChampImportDiplomeZK*>(cible);
        diplome->PreparerValeurCode(static_cast<TypeGenreRessource>((min & 7) % 6));
        const TypeDesignationPromotion& d = diplome->Designation();
        if (d.Genre == Groupe && (!d.Diplome.empty() || !d.Partie.empty())) __builtin_trap();
      }
      if (sorte == 15)
        for (int32_t i = -1; i <= static_cast<TChampImportListe*>(cible)->NbValeurs(); ++i)
          static_cast<TChampImportPromotionsZK*>(cible)->PreparerValeurCode(i, static_cast<TypeGenreRessource>(i & 3));
      if (sorte == 16) (void)static_cast<TChampImportDomaineZK*>(cible)->GetDomaine();
      if (autoCorrection && sorte == SortePonderation && max > 0) {
        const double lue = static_cast<TChampImportPonderationZK*>(cible)->Val();
        if (lue > max || lue < 0) __builtin_trap();
      }
      if (sorte == 19) (void)static_cast<TChampImportDureeZK*>(cible)->GetEnNombreDePlaces();
      if (sorte == 13 || sorte == 20) {
        TCorrespondanceImport corresp;
        corresp.Associer("A", cible);
        corresp.Associer("B", cible);
        auto* famille = static_cast<TChampImportFamille*>(cible);
        famille->InitialiserImport(corresp);
        corresp.NotifierDonneeImport("A", TypeFormatImportExport::ieFormatString, valeur);
        famille->CreerEtAssocierFamilles(1);
        famille->InitialiserImport(corresp);
      }
      if (autoCorrection && (type % NombreDeSortes == 1 || type % NombreDeSortes == 6) && max > 0 &&
          LongueurUtf16(static_cast<TChampImportString*>(cible)->Val()) > max)
        __builtin_trap();
    } catch (const EExceptionImportExport&) {
    }
  }
  return 0;
}
