#include "planning/importexport/SupImportExportCursusEtModule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/schema/Type_NatureApport.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

std::string NomColonneTypologie(const std::string& ANomTypologie) {
  std::string nom = "TYPE_";
  for (char c : ANomTypologie)
    if (c != '~') nom += c;
  return nom;
}

// ---- Export ----

void TExportCursusEtModules::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FCurCode = Declarer<TChampExportString>(*this, "CURCODE", "CUR_CODE", false);
  FCurNom = Declarer<TChampExportString>(*this, "CURNOM", "CUR_NOM", false);
  FModCode = Declarer<TChampExportString>(*this, "MODCODE", "MOD_CODE", false);
  FModNom = Declarer<TChampExportString>(*this, "MODNOM", "MOD_NOM", false);
  FNature = Declarer<TChampExportString>(*this, "NATURE", "NATURE", false);
  FMatiere = Declarer<TChampExportMatieres>(*this, "MATIERE");
  FDurees.clear();
  for (uint32_t t : b.XiTypologieCours->ListeSansDefaut()) {
    const std::string& nom = b.XiTypologieCours->Contenu(t)->Nom;
    FDurees.push_back({t, Declarer<TChampExportDureeZK>(*this, NomColonneTypologie(nom), false, nom)});
  }
}

std::vector<std::string> TExportCursusEtModules::GetNomRefChampsParNomColonneAffichage(const std::string&) {
  return {};
}

TListeViewImportExportChamps TExportCursusEtModules::ConstruireListeViewChamps() {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° d'enregistrement", 10},
                                        {"CURCODE", "Cursus - Code", 20},
                                        {"CURNOM", "Cursus - Nom", 50},
                                        {"MODCODE", "Module - Code", 20},
                                        {"MODNOM", "Module - Nom", 50},
                                        {"MATCODE", "Matière - Code", 16},
                                        {"MATNOM", "Matière - Libellé", 30},
                                        {"MATID", "Matière - UID-Identifiant", 80},
                                        {"NATURE", "Nature", 30}};
  if (TBaseXiZK* b = GetBaseXiZK())
    for (uint32_t t : b->XiTypologieCours->ListeSansDefaut()) {
      const std::string& nom = b->XiTypologieCours->Contenu(t)->Nom;
      liste.push_back({NomColonneTypologie(nom), nom, 8});
    }
  return TChampExportMatieres::RemplacerRacineListeViewChamps("MATIERE", liste);
}

bool TExportCursusEtModules::AjouterApports(uint32_t ACursus, uint32_t AModule, uint32_t AElement,
                                            TypeGenreApport AGenre) {
  TBaseXiZK& b = *FXiBase;
  bool libelleAjoute = false, ajoute = false;
  for (uint32_t mc : b.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement)) {
    const TypeMatiereCursus* m = b.XiMatiereCursus->Contenu(mc);
    if (!m) continue;
    if (m->NumeroLibelle != 0 && !libelleAjoute) {
      FListeTriplet.emplace_back(ACursus, 0, m->NumeroLibelle, AModule);
      libelleAjoute = true;
    }
    FListeTriplet.emplace_back(ACursus, mc, m->NumeroLibelle, AModule);
    ajoute = true;
  }
  return ajoute;
}

void TExportCursusEtModules::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  TBaseXiZK& b = *FXiBase;
  FCptData = -1;
  FListeTriplet.clear();
  FListeModuleDejaTraite.clear();
  FCptCursus = FCptModule = FCptApport = 1;
  const std::vector<uint32_t> modules = b.XiModule->IndexLibelleCode->Numeros().Items();
  for (uint32_t c : b.XiCursus->IndexLibelleCode->Numeros().Items()) {
    const std::vector<uint32_t> lies = b.XiRelationCursusModule->ListeModulesDeCursus(c);
    bool ajoute = false;
    for (uint32_t m : modules) {
      if (std::find(lies.begin(), lies.end(), m) == lies.end()) continue;
      if (AjouterApports(c, m, m, ApportModule)) {
        ajoute = true;
        if (std::find(FListeModuleDejaTraite.begin(), FListeModuleDejaTraite.end(), m) == FListeModuleDejaTraite.end())
          FListeModuleDejaTraite.push_back(m);
      }
    }
    if (AjouterApports(c, 0, c, ApportCursus)) ajoute = true;
    if (!ajoute) FListeTriplet.emplace_back(c, 0, 0, 0);
  }
  for (uint32_t m : modules) {
    if (std::find(FListeModuleDejaTraite.begin(), FListeModuleDejaTraite.end(), m) != FListeModuleDejaTraite.end())
      continue;
    if (!AjouterApports(0, m, m, ApportModule)) FListeTriplet.emplace_back(0, 0, 0, m);
  }
  SetNombreTuple(static_cast<int32_t>(FListeTriplet.size()));
}

void TExportCursusEtModules::FinaliserExport() {
  FListeTriplet.clear();
  FListeModuleDejaTraite.clear();
}

bool TExportCursusEtModules::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  TBaseXiZK& b = *FXiBase;
  ++FCptData;
  const auto taille = static_cast<int32_t>(FListeTriplet.size());
  if (FCptData >= taille) return false;
  const TCursusModuleApport& n = FListeTriplet[static_cast<size_t>(FCptData)];
  if (FCptData >= 1) {
    const TCursusModuleApport& p = FListeTriplet[static_cast<size_t>(FCptData - 1)];
    if (n.NumCursus != p.NumCursus) {
      ++FCptCursus;
      FCptModule = FCptApport = 1;
    } else if (n.NumModule != p.NumModule) {
      ++FCptModule;
      FCptApport = 1;
    } else {
      ++FCptApport;
    }
  }
  char numero[48];
  std::snprintf(numero, sizeof(numero), "%d.%d.%d", FCptCursus, FCptModule, FCptApport);
  FNumero->SetVal(numero);
  const TypeCursus* c = n.NumCursus ? b.XiCursus->Contenu(n.NumCursus) : nullptr;
  FCurNom->SetVal(c ? c->Libelle : std::string());
  FCurCode->SetVal(c ? c->Code : std::string());
  const TypeModule* m = n.NumModule ? b.XiModule->Contenu(n.NumModule) : nullptr;
  FModNom->SetVal(m ? m->Libelle : std::string());
  FModCode->SetVal(m ? m->Code : std::string());
  FNature->SetVal({});
  FMatiere->SetValeurs(b, {});
  for (const TColonneTypologie& t : FDurees) t.Duree->SetEnNombreDePlaces(0);
  if (n.NumMatiere == 0) {
    if (const TypeLibelleMatiereCursus* l = n.NumLibelle ? b.XiLibelleMatiereCursus->Contenu(n.NumLibelle) : nullptr) {
      FNature->SetVal(kNatureLibelleAuChoix);
      FMatiere->SetLibelleSeul(l->Libelle);
    }
  } else if (const TypeMatiereCursus* mc = b.XiMatiereCursus->Contenu(n.NumMatiere)) {
    std::string nature;
    LibelleGenreMatiereCursus(mc->Nature, nature);
    FNature->SetVal(nature);
    FMatiere->SetUneValeur(b, mc->NumeroMatiere);
    for (uint32_t a : b.XiApportCursus->ChercherParNumeroMatiereCursus(n.NumMatiere)) {
      const TypeApportCursus* q = b.XiApportCursus->Contenu(a);
      if (!q || b.XiTypologieCours->EstAucune(q->NumeroType)) continue;
      for (const TColonneTypologie& t : FDurees)
        if (t.NumeroTypologie == q->NumeroType) t.Duree->SetVal(TypeDuree::DepuisEntier(q->QuotiteMatiere, 1440));
    }
  }
  return true;
}

// ---- Import ----

void TImportCursusEtModules::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  AjouterChamp(TChampImportExport::CreateComposite(
      "ROOT", true,
      Liste(
          TChampImportExport::CreateComposite(
              "CURSUS", false, Liste(Champ(FCursusCode, "CURCODE", false, 20), Champ(FCursusNom, "CURNOM", true, 50))),
          TChampImportExport::CreateComposite(
              "MODULE", false,
              Liste(Champ(FModuleCode, "MODCODE", false, 20), Champ(FModuleNom, "MODNOM", true, 50))))));
  AjouterChamp(TChampImportExport::CreateComposite(
      "MATIERE", false,
      Liste(TChampImportExport::CreateComposite(
                "IDOUNOM", true, Liste(Champ(FMatiereNom, "MATNOM", false, 30), Champ(FMatiereId, "MATID", false, 80))),
            Champ(FMatiereCode, "MATCODE", false, 16))));
  AjouterChamp(Champ(FNature, "NATURE", false));
  FNature->SetAccepterChaineVide(true);
  FNature->SetListeValeurs(
      {{""}, {kNatureLibelleAuChoix}, {kNatureObligatoire}, {kNatureAuChoix}, {kNatureAuChoixEspace}});
  FDuree.clear();
  for (uint32_t t : b.XiTypologieCours->ListeSansDefaut()) {
    DureeParTypologie d;
    d.NumeroTypologie = t;
    AjouterChamp(Champ(d.Duree, NomColonneTypologie(b.XiTypologieCours->Contenu(t)->Nom), false));
    d.Duree->SetValDefaut(TypeDuree(std::numeric_limits<double>::infinity()));
    FDuree.push_back(d);
  }
}

void TImportCursusEtModules::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FNumLib = 0;
}

bool TImportCursusEtModules::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  auto texte = [&](const TChampImportString* AChamp) { return renseigne(AChamp) ? AChamp->Val() : std::string(); };
  const bool natureAssociee = ACorresp.EstAssocie(FNature);
  const bool libelle = natureAssociee && EnMajuscules(FNature->Val()) == EnMajuscules(kNatureLibelleAuChoix);
  const bool auChoix = natureAssociee && (EgalesSansCasse(FNature->Val(), kNatureAuChoix) ||
                                          EgalesSansCasse(FNature->Val(), kNatureAuChoixEspace));
  bool cree = false;

  uint32_t matiere = 0;
  if ((renseigne(FMatiereId) || renseigne(FMatiereNom)) && !libelle) {
    matiere = TrouverOuCreerMatiere(texte(FMatiereNom), texte(FMatiereCode), texte(FMatiereId), cree);
    if (matiere == 0 || !b.XiMatiere->Contenu(matiere)) return false;
    if (cree) AjouterCreationEntite("Matiere", false, 1);
  }
  uint32_t module = 0;
  if (renseigne(FModuleNom)) {
    module = TrouverOuCreerModule(FModuleNom->Val(), texte(FModuleCode), cree);
    if (module == 0) return false;
    if (cree) AjouterCreationEntite("Module", true, 1);
  }
  uint32_t cursus = 0;
  if (renseigne(FCursusNom)) {
    cursus = TrouverOuCreerCursus(FCursusNom->Val(), texte(FCursusCode), cree);
    if (cursus == 0) return false;
    if (cree) AjouterCreationEntite("Cursus", true, 1);
  }
  auto lier = [&] { return cursus == 0 || module == 0 || TrouverOuCreerLienCursusModule(cursus, module, cree) != 0; };

  if (libelle && (renseigne(FModuleNom) || renseigne(FMatiereNom))) {
    // A label line: the choice group of the optional memberships that follow; its creation is not counted.
    const std::string texteLibelle = renseigne(FMatiereNom) ? FMatiereNom->Val() : FModuleNom->Val();
    FNumLib = TrouverOuCreerLibelleMatiereCursus(texteLibelle, module != 0 ? module : cursus, cree);
    return lier();
  }

  if (matiere != 0 && (module != 0 || cursus != 0)) {
    const uint32_t mc = module != 0
                            ? TrouverOuCreerMatiereCursus(matiere, module, ApportModule, auChoix ? FNumLib : 0, cree)
                            : TrouverOuCreerMatiereCursus(matiere, cursus, ApportCursus, auChoix ? FNumLib : 0, cree);
    if (mc != 0) {
      for (const DureeParTypologie& d : FDuree) {
        if (!b.XiTypologieCours->Contenu(d.NumeroTypologie) || !renseigne(d.Duree)) continue;
        const int32_t minutes = d.Duree->Val().EnEntier(1440);
        // A quota equal to the stored one (none counts as 0) is not written again.
        const uint32_t q = b.XiApportCursus->TrouverApportCursus(mc, d.NumeroTypologie);
        const TypeApportCursus* a = q ? b.XiApportCursus->Contenu(q) : nullptr;
        if ((a ? a->QuotiteMatiere : 0) != minutes) ModifierQuotiteMatiereCursus(mc, d.NumeroTypologie, minutes);
      }
    }
  }
  return lier();
}

}  // namespace korvo
