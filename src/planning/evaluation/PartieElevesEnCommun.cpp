#include "planning/evaluation/PartieElevesEnCommun.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

int32_t Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

using TPartie = TypePartieEleveEnCommun;
using TEleve = TypeEleveEnCommun;
using TCoursLiens = TypeCoursDansLiensRessources;

TRequetesZK& RequetesDe(TBaseXiZK& ABase) {
  TRequetesZK* r = RequetesZK(ABase);
  if (!r) throw Exception(PartieElevesEnCommun_RS_SansRequetes);
  return *r;
}

TCacheLiens& CacheLiensDe(TBaseXiZK& ABase) {
  TCacheLiens* c = CacheLiensDeBase(ABase);
  if (!c) throw Exception(PartieElevesEnCommun_RS_SansCacheLiens);
  return *c;
}

// The resources of the link are exactly {A, B}.
bool LienEntre(const TypeLienCalcule& ALien, uint32_t A, uint32_t B) {
  return (ALien.NumeroRessource1 == A && ALien.NumeroRessource2 == B) ||
         (ALien.NumeroRessource1 == B && ALien.NumeroRessource2 == A);
}

uint32_t NumeroRessourceCousine(TObjet* ACousine) { return static_cast<TRessourceZK*>(ACousine)->FNumero; }

}  // namespace

std::string TexteNomEtCouleurPromo(const TypeNomEtCouleurPromo& ANom) {
  const std::string partie = ANom.NomPartition + ANom.NomTDOption;
  if (ANom.NomClasseOuGroupe.empty() || partie.empty()) return ANom.NomClasseOuGroupe + partie;
  return ANom.NomClasseOuGroupe + " - " + partie;
}

// ---- Tables ----

TXiPartieEleveEnCommun::TXiPartieEleveEnCommun() {
  IndexRecherche =
      TIndex::Creer(this, TComparaisonXi<TPartie>::De([](const TPartie& a, const TPartie& b, int32_t niveau) {
                      int32_t c = Comparer(a.NumeroClasse, b.NumeroClasse);
                      if (c != 0 || niveau == 1) return c;
                      c = Comparer(a.NumeroPartie1, b.NumeroPartie1);
                      if (c != 0 || niveau == 2) return c;
                      return Comparer(a.NumeroPartie2, b.NumeroPartie2);
                    }),
                    true);
  IndexAffichage =
      TIndex::Creer(this, TComparaisonXi<TPartie>::De([](const TPartie& a, const TPartie& b, int32_t niveau) {
                      int32_t c = Comparer(a.NumeroClasse, b.NumeroClasse);
                      if (c != 0 || niveau == 1) return c;
                      c = Comparer(a.NumeroPartition1, b.NumeroPartition1);
                      if (c != 0) return c;
                      c = Comparer(a.NumeroPartie1, b.NumeroPartie1);
                      if (c != 0) return c;
                      c = Comparer(a.NumeroPartition2, b.NumeroPartition2);
                      if (c != 0) return c;
                      return Comparer(a.NumeroPartie2, b.NumeroPartie2);
                    }),
                    true);
}

uint32_t TXiPartieEleveEnCommun::Chercher(uint32_t AClasse, uint32_t APartie1, uint32_t APartie2) {
  TPartie cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroPartie1 = APartie1;
  cle.NumeroPartie2 = APartie2;
  return IndexRecherche->ChercherPremier(cle);
}

TXiEleveEnCommun::TXiEleveEnCommun() {
  IndexPartie = TIndex::Creer(this, TComparaisonXi<TEleve>::De([](const TEleve& a, const TEleve& b, int32_t niveau) {
                                int32_t c = Comparer(a.NumeroPartieEleve, b.NumeroPartieEleve);
                                if (c != 0 || niveau == 1) return c;
                                c = ComparerChaines(a.StrEleve, b.StrEleve, NORM_IGNORECASE);
                                if (c != 0) return c;
                                c = Comparer(a.EtatCoches, b.EtatCoches);
                                if (c != 0) return c;
                                return Comparer(a.NumeroEleve, b.NumeroEleve);
                              }),
                              true);
  IndexEleve = TIndex::Creer(this, TComparaisonXi<TEleve>::De([](const TEleve& a, const TEleve& b) {
                               return Comparer(a.NumeroEleve, b.NumeroEleve);
                             }),
                             false);
}

TypeListeCardinal TXiEleveEnCommun::ElevesDePartie(uint32_t ANumeroPartieEleve) {
  TEleve cle;
  cle.NumeroPartieEleve = ANumeroPartieEleve;
  return IndexPartie->ChercherNumeros(cle, 1);
}

TypeListeCardinal TXiEleveEnCommun::LignesDEleve(uint32_t ANumeroEleve) {
  TEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  return IndexEleve->ChercherNumeros(cle);
}

TXiCoursDansLiensRess::TXiCoursDansLiensRess() {
  IndexCours = TIndex::Creer(this, TComparaisonXi<TCoursLiens>::De([](const TCoursLiens& a, const TCoursLiens& b) {
                               return Comparer(a.NumeroCours, b.NumeroCours);
                             }),
                             true);
}

const TCoursLiens* TXiCoursDansLiensRess::Ligne(uint32_t ACours) {
  TCoursLiens cle;
  cle.NumeroCours = ACours;
  const uint32_t n = IndexCours->ChercherPremier(cle);
  return n == 0 ? nullptr : Contenu(n);
}

// ---- Detection ----

TDonneesEleveEnCommun::TDonneesEleveEnCommun(TBaseXiZK& ABaseXi, TypeParametresAffichage AParamsAffEtudiant,
                                             TypeParametresAffichage AParamsAffPromo)
    : TablePartieEleveEnCommun(std::make_unique<TXiPartieEleveEnCommun>()),
      TableEleveEnCommun(std::make_unique<TXiEleveEnCommun>()),
      FXiB(ABaseXi),
      FRequetes(RequetesDe(ABaseXi)),
      FCacheLiens(CacheLiensDe(ABaseXi)),
      FParamsAffEtudiant(AParamsAffEtudiant),
      FParamsAffPromo(AParamsAffPromo),
      FTableCoursLiensCalculesRess(std::make_unique<TXiCoursDansLiensRess>()),
      FEvaluateur(std::make_unique<TEvaluateurCours>(TEvaluateurCours::MetaContraintesSuperposition(), false, false)),
      FDiag(std::make_unique<TDiagnosticPlaceCours>(DomaineAnneeComplete, false)) {
  FDiag->SetAvecRessourcesCousines(true);
}

TDonneesEleveEnCommun::~TDonneesEleveEnCommun() = default;

bool TDonneesEleveEnCommun::Initialiser(const std::vector<uint32_t>& ATabPromos, bool AUniquementPromoDuTableau,
                                        bool AArretPremierConflit, bool AUniquementLiensAuto) {
  TablePartieEleveEnCommun->Vider();
  TableEleveEnCommun->Vider();
  FClassesAvecLigne.Clear();
  FTabPromos = ATabPromos;
  FUniquementPromoDuTableau = AUniquementPromoDuTableau;
  FUniquementLiensAuto = AUniquementLiensAuto;
  DetecterConflits(AArretPremierConflit);
  return NombreElementPartieEleveEnCommun() > 1;
}

void TDonneesEleveEnCommun::CalculerCoursDansLiens() {
  std::vector<uint32_t> liens;
  if (FUniquementPromoDuTableau) {
    std::vector<uint32_t> parties;
    for (uint32_t classe : FTabPromos)
      for (uint32_t partie : FRequetes.Classes->PartiesDeClasse(classe)) parties.push_back(partie);
    liens = FCacheLiens.NumerosArticlesLiensCalculesDeRessourceNumero(parties, FUniquementLiensAuto);
  } else {
    liens = FUniquementLiensAuto ? FCacheLiens.NumerosArticlesLiensAutos() : FCacheLiens.NumerosArticlesLiensCalcules();
  }
  // Gathered by course first, so that each row is written once.
  std::map<uint32_t, std::map<uint32_t, TypeEnsembleCardinal>> parCours;
  TypeLienCalcule lien;
  std::unordered_map<uint32_t, std::vector<uint32_t>> coursDe;  // a resource is at the end of many links
  for (uint32_t numeroLien : liens) {
    if (!FCacheLiens.TryGetLienCalcule(numeroLien, lien)) continue;
    for (uint32_t ressource : {lien.NumeroRessource1, lien.NumeroRessource2}) {
      auto [i, nouveau] = coursDe.try_emplace(ressource);
      if (nouveau) i->second = FRequetes.Cours->CoursDeRessource(ressource);
      for (uint32_t cours : i->second)
        if (FRequetes.Cours->CoursDateDansIntervalles(cours, ressource, lien.IntervallesDates))
          parCours[cours][ressource].Add(numeroLien);
    }
  }
  TXiCoursDansLiensRess& table = *FTableCoursLiensCalculesRess;
  table.Vider();
  for (auto& [cours, liensParRessource] : parCours) {
    TCoursLiens ligne;
    ligne.NumeroCours = cours;
    ligne.DictLiensRessources = std::move(liensParRessource);
    table.Creer(ligne);
  }
}

uint32_t TDonneesEleveEnCommun::ParentDe(uint32_t ARessource) const {
  return FRequetes.Ressources->RessourceMere(ARessource);
}

bool TDonneesEleveEnCommun::DiagnostiquerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                               std::vector<TElementDiagnostic>& AElements) {
  AElements.clear();
  const TypeCours* cours = FXiB.XiCours->Contenu(ACours);
  if (!cours || !FXiB.XiCours->EstPlace(ACours)) return false;
  const int32_t parJour = FXiB.ParametresTemps->GetPlacesParJour();
  if (parJour <= 0) return false;
  const TypeCoordGrille coord{cours->Place / parJour, static_cast<TypeHoraire>(cours->Place % parJour)};
  TypeGrille grille;
  grille.InitPlaceUnique(coord);
  const std::vector<TClasse> generateurs = FEvaluateur->MetaContraintes();
  std::unique_ptr<TEvaluation> evaluation =
      CreerEvaluationSimple(FXiB, ACours, ADomaine, false, false, &generateurs, grille);
  evaluation->GetDiagnosticPlace(coord, *FDiag, false);
  // The cousin resources belong to the evaluation: their numbers are read before it goes.
  for (const TypeElementDiagnostic& element : FDiag->TousElements()) {
    TElementDiagnostic e{element.Domaine, {}};
    for (TObjet* cousine : element.RessourcesCousines.Items())
      e.RessourcesCousines.push_back(NumeroRessourceCousine(cousine));
    AElements.push_back(std::move(e));
  }
  return true;
}

bool TDonneesEleveEnCommun::ChevauchementPossible(uint32_t ACours, uint32_t ARessource) {
  const TypeCours* cours = FXiB.XiCours->Contenu(ACours);
  const int32_t parJour = FXiB.ParametresTemps->GetPlacesParJour();
  if (!cours || parJour <= 0) return false;
  for (uint32_t n : FXiB.XiRelationCours->RelationsDeRessource(ARessource)) {
    const TypeRelationCours* relation = FXiB.XiRelationCours->Contenu(n);
    if (!relation || relation->NumeroCours == ACours) continue;
    const TypeCours* autre = FXiB.XiCours->Contenu(relation->NumeroCours);
    if (!autre || autre->ParenteCours == CoursPere || !FXiB.XiCours->EstPlace(relation->NumeroCours)) continue;
    if (autre->Place / parJour != cours->Place / parJour || autre->Place >= cours->Place + cours->Duree ||
        cours->Place >= autre->Place + autre->Duree)
      continue;
    if (!(relation->DomaineRelation * autre->DomaineCours).EstDisjoint(cours->DomaineCours)) return true;
  }
  return false;
}

bool TDonneesEleveEnCommun::DetecterConflits(bool AArretPremierConflit) {
  std::vector<TElementDiagnostic> diag;
  CalculerCoursDansLiens();
  TypeEnsembleCardinal liensEnregistres;
  TypeLienCalcule lien;
  TXiCoursDansLiensRess& table = *FTableCoursLiensCalculesRess;
  for (uint32_t numeroLigne : table.NumerosParCours()) {
    const TCoursLiens ligne = *table.Contenu(numeroLigne);
    const uint32_t cours = ligne.NumeroCours;
    int8_t diagnostique = -1;  // not yet, then 0 or 1
    for (const auto& [ressource, liens] : ligne.DictLiensRessources) {
      for (uint32_t numeroLien : liens.Items()) {
        if (liensEnregistres.Contains(numeroLien)) continue;
        if (!FCacheLiens.TryGetLienCalcule(numeroLien, lien)) continue;
        const uint32_t parent1 = ParentDe(lien.NumeroRessource1);
        const uint32_t classe = parent1 == ParentDe(lien.NumeroRessource2) ? parent1 : 0;
        if (classe != 0 && FUniquementLiensAuto) {
          const TypeRessource* r = FXiB.XiRessource->Contenu(classe);
          if (!r || !r->LiensSelonEleves) continue;
        }
        const std::vector<uint32_t> relations =
            FXiB.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(ressource, cours);
        const TypeRelationCours* relation = relations.empty() ? nullptr : FXiB.XiRelationCours->Contenu(relations[0]);
        if (!relation) continue;
        const uint32_t autre = ressource == lien.NumeroRessource1 ? lien.NumeroRessource2 : lien.NumeroRessource1;
        if (!ChevauchementPossible(cours, autre)) continue;
        if (diagnostique < 0) {
          const TypeCours* contenu = FXiB.XiCours->Contenu(cours);
          diagnostique = contenu && DiagnostiquerCours(cours, contenu->DomaineCours, diag) ? 1 : 0;
        }
        if (diagnostique == 0) break;
        bool enConflit = false;
        for (const TElementDiagnostic& element : diag) {
          if (element.Domaine.EstDisjoint(relation->DomaineRelation)) continue;
          for (uint32_t cousine : element.RessourcesCousines)
            if (cousine == autre && autre != ressource) enConflit = true;
          if (enConflit) break;
        }
        if (!enConflit || !FRequetes.Eleves->ExisteEleveEnCommun(lien.NumeroRessource1, lien.NumeroRessource2, 0))
          continue;
        AjouterConflit(classe, lien);
        if (AArretPremierConflit && NombreElementPartieEleveEnCommun() > 1) return true;
        liensEnregistres.Add(numeroLien);
      }
    }
  }
  return NombreElementPartieEleveEnCommun() > 1;
}

void TDonneesEleveEnCommun::AjouterConflit(uint32_t AClasse, const TypeLienCalcule& ALien) {
  AjouterLigneClasse(AClasse);
  const uint32_t n = AjouterLignePartie(ALien.NumeroRessource1, ALien.NumeroRessource2, AClasse);
  if (n != 0)
    AjouterElevesEnCommun(n, FRequetes.Eleves->ElevesEnCommun(ALien.NumeroRessource1, ALien.NumeroRessource2),
                          ALien.NumeroRessource1, ALien.NumeroRessource2);
}

void TDonneesEleveEnCommun::AjouterLigneClasse(uint32_t AClasse) {
  if (FClassesAvecLigne.Contains(AClasse)) return;
  FClassesAvecLigne.Add(AClasse);
  TPartie ligne;
  ligne.NumeroClasse = AClasse;
  ligne.EstUneClasse = true;
  if (FPourAffichage) {
    if (AClasse != 0) {
      ligne.ParamsAffichage = FParamsAffPromo;
      FRequetes.VisuRessources->NomEtCouleurPromo(AClasse, FParamsAffPromo, ligne.NomEtCouleurClasse, FParamsAffPromo);
    } else {
      ligne.ParamsAffichage = TypeParametresAffichage{PAI_NomDiplome};
      ligne.NomEtCouleurClasse.GenreRessource = TypeGenreRessource::Classe;
      ligne.NomEtCouleurClasse.NomClasseOuGroupe = LireChaine(PartieElevesEnCommun_RS_InteractionEntrePromotions);
    }
  }
  TablePartieEleveEnCommun->Creer(ligne);
}

bool TDonneesEleveEnCommun::SurTouteLAnnee(const TIntervalDatetimeDynArray& AIntervalles) const {
  return AIntervalles.size() == 1 && DatePart(AIntervalles[0].DateDebut) == FXiB.ParametresTemps->GetPremiereDate() &&
         DatePart(AIntervalles[0].DateFin) == FXiB.ParametresTemps->DerniereDate();
}

uint32_t TDonneesEleveEnCommun::AjouterLignePartie(uint32_t APartie1, uint32_t APartie2, uint32_t AClasse) {
  if (TablePartieEleveEnCommun->Chercher(AClasse, APartie1, APartie2) != 0) return 0;
  TPartie ligne;
  ligne.NumeroClasse = AClasse;
  ligne.NumeroPartie1 = APartie1;
  ligne.NumeroPartie2 = APartie2;
  ligne.NumeroPartition1 = FXiB.XiRelationRessourcePartition->GetPartitionDeRessource(APartie1);
  ligne.NumeroPartition2 = FXiB.XiRelationRessourcePartition->GetPartitionDeRessource(APartie2);
  ligne.EstLienManuel = FCacheLiens.IlExisteUnLienManuelEntreLesRessources(APartie1, APartie2);
  ligne.EstLienAuto = FCacheLiens.IlExisteUnLienAutoEntreLesRessources(APartie1, APartie2);
  if (ligne.EstLienAuto) ligne.IntervallesDatesLien = FCacheLiens.DatesValiditeDuLienAuto(APartie1, APartie2);
  using E = TypeEtatDuLien;
  if (ligne.EstLienAuto) {
    const bool annee = SurTouteLAnnee(ligne.IntervallesDatesLien);
    if (ligne.EstLienManuel)
      ligne.EtatDuLien = annee ? E::MainEtBonhommeNoir : E::MainEtBonhommeGris;
    else
      ligne.EtatDuLien = annee ? E::BonhommeNoir : E::BonhommeGris;
  } else {
    ligne.EtatDuLien = ligne.EstLienManuel ? E::Main : E::Rien;
  }
  ligne.EtatDuLienDepart = ligne.EtatDuLien;
  if (FPourAffichage) {
    ligne.ParamsAffichage = AClasse != 0 ? FParamsAffPromo.Avec(PAI_Partition).Sans(PAI_Diplome)
                                         : FParamsAffPromo.Avec(PAI_Partition).Avec(PAI_Diplome);
    TRequetesVisuRessources& visu = *FRequetes.VisuRessources;
    visu.NomEtCouleurPromo(APartie1, ligne.ParamsAffichage, ligne.NomEtCouleurPartie1, ligne.ParamsAffichage);
    visu.NomEtCouleurPromo(APartie2, ligne.ParamsAffichage, ligne.NomEtCouleurPartie2, ligne.ParamsAffichage);
    const TypeParametresAffichage complet = ligne.ParamsAffichage.Avec(PAI_Diplome);
    for (auto [partie, texte] :
         {std::pair{APartie1, &ligne.StrNomPartie1}, std::pair{APartie2, &ligne.StrNomPartie2}}) {
      TypeNomEtCouleurPromo nom;
      visu.NomEtCouleurPromo(partie, complet, nom, complet);
      *texte = TexteNomEtCouleurPromo(nom);
    }
  }
  return TablePartieEleveEnCommun->Creer(ligne);
}

void TDonneesEleveEnCommun::AjouterElevesEnCommun(uint32_t ANumeroPartie, const std::vector<uint32_t>& AEleves,
                                                  uint32_t APartie1, uint32_t APartie2) {
  for (uint32_t eleve : AEleves) {
    TEleve ligne;
    ligne.NumeroPartieEleve = ANumeroPartie;
    ligne.NumeroEleve = eleve;
    if (FPourAffichage) {
      FRequetes.VisuEleve->StrEleve(eleve, FParamsAffEtudiant, ligne.StrEleve);
      ligne.IntervallesDatesLien =
          FRequetes.Eleves->GetIntervallesDatePresenceEnCommunDeLEtudiant(eleve, APartie1, APartie2);
    }
    TableEleveEnCommun->Creer(ligne);
  }
}

// ---- Edits and repair ----

TDonneesEleveEnCommunPourAffichage::TDonneesEleveEnCommunPourAffichage(TBaseXiZK& ABaseXi,
                                                                       TypeParametresAffichage AParamsAffEtudiant,
                                                                       TypeParametresAffichage AParamsAffPromo)
    : TDonneesEleveEnCommun(ABaseXi, AParamsAffEtudiant, AParamsAffPromo) {
  FPourAffichage = true;
}

void TDonneesEleveEnCommunPourAffichage::ModifierRelationElevePartie(uint32_t ANumeroPartie,
                                                                     uint32_t ANumeroEleveEnCommun,
                                                                     uint32_t ADroiteOuGauche) {
  const TPartie* paire = TablePartieEleveEnCommun->Contenu(ANumeroPartie);
  const TEleve* clique = TableEleveEnCommun->Contenu(ANumeroEleveEnCommun);
  if (!paire || paire->EstUneClasse || !clique || clique->NumeroPartieEleve != ANumeroPartie) return;
  const bool colonne1 = ADroiteOuGauche == 1;
  const uint32_t partie = colonne1 ? paire->NumeroPartie1 : paire->NumeroPartie2;
  // The tick of that part turned over in every row of the student, each row from its own state.
  std::set<uint32_t> pairesModifiees;
  for (uint32_t n : TableEleveEnCommun->LignesDEleve(clique->NumeroEleve).Items()) {
    TEleve ligne = *TableEleveEnCommun->Contenu(n);
    const TPartie* autre = TablePartieEleveEnCommun->Contenu(ligne.NumeroPartieEleve);
    if (!autre) continue;
    TypeEtatCoche masque = 0;
    if (autre->NumeroPartie1 == partie) masque |= CochePartie1;
    if (autre->NumeroPartie2 == partie) masque |= CochePartie2;
    if (masque == 0) continue;
    ligne.EtatCochesEdites ^= masque;
    TableEleveEnCommun->Modifier(n, ligne);
    pairesModifiees.insert(ligne.NumeroPartieEleve);
  }
  for (uint32_t n : pairesModifiees) ActualiserEtatDuLien(n);
}

void TDonneesEleveEnCommunPourAffichage::ActualiserEtatDuLien(uint32_t ANumeroPartie) {
  TPartie paire = *TablePartieEleveEnCommun->Contenu(ANumeroPartie);
  using E = TypeEtatDuLien;
  const bool eleveCommun = NombreElevesCommunPourLaPartieNumero(ANumeroPartie) > 0;
  if ((paire.EtatDuLien == E::BonhommeNoir || paire.EtatDuLien == E::BonhommeGris) && !eleveCommun) {
    paire.EtatDuLien = E::Rien;
  } else if (paire.EtatDuLien == E::Rien && eleveCommun) {
    const TIntervalDatetimeDynArray dates =
        FRequetes.Eleves->GetIntervallesDatePresenceEnCommunDesEtudiants(paire.NumeroPartie1, paire.NumeroPartie2, 0);
    paire.EtatDuLien = SurTouteLAnnee(dates) ? E::BonhommeNoir : E::BonhommeGris;
  } else {
    return;
  }
  TablePartieEleveEnCommun->Modifier(ANumeroPartie, paire);
}

bool TDonneesEleveEnCommunPourAffichage::IlExisteAuMoinsUnEleveEnCommunPourPartieNumero(uint32_t ANumeroPartieEleve) {
  for (uint32_t n : TableEleveEnCommun->ElevesDePartie(ANumeroPartieEleve).Items()) {
    const TEleve& e = *TableEleveEnCommun->Contenu(n);
    if (e.EtatCoches == CocheDeuxParties && e.EtatCochesEdites == CocheDeuxParties) return true;
  }
  return false;
}

int32_t TDonneesEleveEnCommunPourAffichage::NombreElevesCommunPourLaPartieNumero(uint32_t ANumeroPartieSelectionne) {
  int32_t nombre = 0;
  for (uint32_t n : TableEleveEnCommun->ElevesDePartie(ANumeroPartieSelectionne).Items())
    if (TableEleveEnCommun->Contenu(n)->EtatCochesEdites == CocheDeuxParties) ++nombre;
  return nombre;
}

int32_t TDonneesEleveEnCommunPourAffichage::NombreElementsTableElevesEnCommunPourPartieNumero(
    uint32_t ANumeroPartieSelectionne) {
  if (!TableEleveEnCommun) return 0;
  return static_cast<int32_t>(TableEleveEnCommun->ElevesDePartie(ANumeroPartieSelectionne).Count());
}

void TDonneesEleveEnCommunPourAffichage::ValiderLesModificationsSurLesEleves() {
  std::set<std::pair<uint32_t, uint32_t>> retraits;  // (student, part)
  for (uint32_t n : *TableEleveEnCommun) {
    const TEleve& e = *TableEleveEnCommun->Contenu(n);
    if (e.EtatCochesEdites == e.EtatCoches) continue;
    const TPartie* paire = TablePartieEleveEnCommun->Contenu(e.NumeroPartieEleve);
    if (!paire) continue;
    if (!(e.EtatCochesEdites & CochePartie1)) retraits.insert({e.NumeroEleve, paire->NumeroPartie1});
    if (!(e.EtatCochesEdites & CochePartie2)) retraits.insert({e.NumeroEleve, paire->NumeroPartie2});
  }
  if (retraits.empty()) return;
  for (const auto& [eleve, partie] : retraits) TenterRetirerEleveDeRessource(eleve, partie);
  CalculerCoursDansLiens();
}

bool TDonneesEleveEnCommunPourAffichage::CoursEnConflitPourLien(uint32_t ACours, uint32_t ANumeroRelation,
                                                                uint32_t APartie1, uint32_t APartie2) {
  const TCoursLiens* ligne = FTableCoursLiensCalculesRess->Ligne(ACours);
  if (!ligne) return false;
  auto i = ligne->DictLiensRessources.find(APartie1);
  if (i == ligne->DictLiensRessources.end()) i = ligne->DictLiensRessources.find(APartie2);
  if (i == ligne->DictLiensRessources.end()) return false;
  TypeLienCalcule lien;
  bool trouve = false;
  for (uint32_t numeroLien : i->second.Items())
    if (FCacheLiens.TryGetLienCalcule(numeroLien, lien) && LienEntre(lien, APartie1, APartie2)) {
      trouve = true;
      break;
    }
  if (!trouve) return false;
  const TypeCours* cours = FXiB.XiCours->Contenu(ACours);
  const TypeRelationCours* relation = FXiB.XiRelationCours->Contenu(ANumeroRelation);
  if (!cours || !relation || !FXiB.XiCours->EstPlace(ACours)) return false;
  std::vector<TElementDiagnostic> diag;
  if (!DiagnostiquerCours(ACours, cours->DomaineCours * relation->DomaineRelation, diag)) return false;
  // The other part of the pair, as the detection asks: a clash of the part with itself is not this repair's.
  const uint32_t autre = relation->NumeroRessource == APartie1 ? APartie2 : APartie1;
  for (const TElementDiagnostic& element : diag)
    for (uint32_t cousine : element.RessourcesCousines)
      if (cousine == autre && autre != relation->NumeroRessource) return true;
  return false;
}

void TDonneesEleveEnCommunPourAffichage::MettreLesCoursEnConformite() {
  for (uint32_t n : TablePartieEleveEnCommun->NumerosAffichage().Items()) {
    const TPartie paire = *TablePartieEleveEnCommun->Contenu(n);
    if (paire.EstUneClasse) continue;
    if (paire.EtatDuLien != TypeEtatDuLien::Rien) {
      std::vector<uint32_t> parties{paire.NumeroPartie1};
      if (paire.NumeroPartie2 != paire.NumeroPartie1) parties.push_back(paire.NumeroPartie2);
      for (uint32_t partie : parties) {
        for (uint32_t numeroRelation : FXiB.XiRelationCours->ChercherParNumeroRessource(partie)) {
          const TypeRelationCours* relation = FXiB.XiRelationCours->Contenu(numeroRelation);
          if (!relation) continue;
          const uint32_t cours = relation->NumeroCours;
          const TypeCours* contenu = FXiB.XiCours->Contenu(cours);
          if (!contenu || contenu->ParenteCours == CoursPere || LstCoursNonDepositionnes.Contains(cours)) continue;
          if (!CoursEnConflitPourLien(cours, numeroRelation, paire.NumeroPartie1, paire.NumeroPartie2)) continue;
          TenterDepositionnerCours(cours, false, DomaineAnneeComplete, 0);
          // Only a course really off the grid is counted; the guarded call answers alike when it failed.
          if (FXiB.XiCours->Contenu(cours) && FXiB.XiCours->EstPlace(cours)) {
            LstCoursNonDepositionnes.Add(cours);
          } else if (!LstCoursAExt.Contains(cours)) {
            LstCoursAExt.Add(cours);
            ++NbCoursDepositionnes;
          }
        }
      }
    }
    // Every removed hand, also one whose figure then went with its students.
    if (AvecMain(paire.EtatDuLienDepart) && !AvecMain(paire.EtatDuLien))
      TenterSupprimerLien(paire.NumeroPartie1, paire.NumeroPartie2);
  }
}

}  // namespace korvo
