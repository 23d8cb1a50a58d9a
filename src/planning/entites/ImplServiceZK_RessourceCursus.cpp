#include "planning/entites/ImplServiceZK_RessourceCursus.h"

#include <exception>
#include <string>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCursus.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

bool EstGenreAvecCursus(TypeGenreRessource AGenre) { return AGenre == Classe || AGenre == TD || AGenre == Option; }

}  // namespace

void TServiceRessourceCursus::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRessourceCursus>();
  TBaseXiZK& b = *BaseZK();
  const struct {
    const char* Methode;
    const char* Parametre;
    TXiClientServeur_* Table;
  } declarations[] = {
      {"AffecterUnCursusALaRessource", "ANumeroRessource", b.XiRessource},
      {"AffecterUnCursusAuxRessources", "ATableauRessources.Elements", b.XiRessource},
      {"AffecterLesCursusDeLaRessource", "ANumeroRessourceInit", b.XiRessource},
      {"AffecterLesCursusDeLaRessource", "ANumeroRessourceDest", b.XiRessource},
      {"AffecterLesNumerosCursusParPeriode", "ANumeroRessource", b.XiRessource},
      {"PersonnaliserCursusDeRessourcesEtTypeTableau", "ATableauRessources.Elements", b.XiRessource},
      {"EnleverCursusAuxRessourcesTableau", "ATableauRessources.Elements", b.XiRessource},
      {"EnleverTousLesCursusDeLaRessource", "ANumeroRessource", b.XiRessource},
      {"EnleverTousLesCursusAuTableau", "ATableauRessources.Elements", b.XiRessource},
      {"ModifierCursusDeRessourcePourPeriode", "ANumeroRessource", b.XiRessource},
      {"AffecterUnCursusALaRessource", "ANumeroCursus", b.XiCursus},
      {"AffecterUnCursusAuxRessources", "ANumeroCursus", b.XiCursus},
      {"AffecterLesNumerosCursusParPeriode", "ANumerosCursus.Elements", b.XiCursus},
      {"EnleverCursusAuxRessourcesTableau", "ANumeroCursus", b.XiCursus},
      {"ModifierCursusDeRessourcePourPeriode", "ANumeroCursus", b.XiCursus},
      {"AffecterUnCursusALaRessource", "ANumeroPeriode", b.XiPeriode},
      {"AffecterUnCursusAuxRessources", "ANumeroPeriode", b.XiPeriode},
      {"AffecterLesNumerosCursusParPeriode", "ANumerosPeriodes.Elements", b.XiPeriode},
      {"ModifierCursusDeRessourcePourPeriode", "ANumeroPeriode", b.XiPeriode},
      {"AffecterUnCursusALaRessource", "ANumeroCree", b.XiRessourceCursus},
      {"PersonnaliserLeCursus", "ANumeroRessourceCursus", b.XiRessourceCursus},
      {"PersonnaliserTableauCursus", "ATableauRessourceCursus.Elements", b.XiRessourceCursus},
      {"PersonnaliserLeCursus", "ANumeroMatiereCursus", b.XiMatiereCursus},
      {"PersonnaliserTableauCursus", "ANumeroMatiereCursus", b.XiMatiereCursus},
      {"PersonnaliserLeCursus", "ANumeroType", b.XiTypologieCours},
      {"PersonnaliserTableauCursus", "ANumeroType", b.XiTypologieCours},
      {"PersonnaliserCursusDeRessourcesEtTypeTableau", "ANumeroType", b.XiTypologieCours},
      {"EnleverToutesLesPersonnalisationsDApportCursus", "ANumeroApportCursus", b.XiApportCursus},
  };
  for (const auto& d : declarations) DeclarerParametreNumeroArticle(info.get(), d.Methode, d.Parametre, d.Table);
  RecenserProxyEntite<IServiceRessourceCursus>(this);
}

void TServiceRessourceCursus::VerifierDroitRessource(uint32_t ARessource) const {
  if (!AppelDistant()) return;
  const TypeRessource* ressource = BaseZK()->XiRessource->Contenu(ARessource);
  switch (ressource ? ressource->Genre : korvo::Salle) {
    case korvo::Classe:
      VerifierAppelant(&DroitModifierClasses);
      break;
    case korvo::TD:
    case korvo::Option:
      VerifierAppelant(&DroitModifierTD);
      break;
    default:
      VerifierAppelant();
  }
}

void TServiceRessourceCursus::VerifierAffectation(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) const {
  const TBaseXiZK& b = *BaseZK();
  if (ACursus) VerifierExistence(b.XiCursus, ACursus);
  VerifierExistence(b.XiRessource, ARessource);
  const TypePeriode* periode = nullptr;
  if (APeriode) {
    VerifierExistence(b.XiPeriode, APeriode);
    periode = b.XiPeriode->Contenu(APeriode);
  }
  const TypeRessource& ressource = *b.XiRessource->Contenu(ARessource);
  if (!EstGenreAvecCursus(ressource.Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  if (periode && periode->NumeroCalendrier != ressource.NumeroCalendrier)
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  VerifierDroitRessource(ARessource);
}

void TServiceRessourceCursus::AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus,
                                                           uint32_t ANumeroPeriode, uint32_t& ANumeroCree) {
  TXiRessourceCursus& xi = *BaseZK()->XiRessourceCursus;
  EnTransaction([&] {
    VerifierAffectation(ANumeroRessource, ANumeroCursus, ANumeroPeriode);
    // A whole-year link and links for periods of one curriculum exclude each other.
    if (ANumeroPeriode) {
      if (const uint32_t annee = xi.TrouverRessourceCursus(ANumeroRessource, ANumeroCursus, 0))
        SupprimerLienRessourceCursus(annee);
    } else {
      for (uint32_t n : xi.ChercherParRessourceEtCursus(ANumeroRessource, ANumeroCursus))
        if (xi.Contenu(n)->NumeroPeriode != 0) SupprimerLienRessourceCursus(n);
    }
    ANumeroCree = xi.TrouverRessourceCursus(ANumeroRessource, ANumeroCursus, ANumeroPeriode);
    if (ANumeroCree) return;
    TypeRessourceCursus lien;
    xi.InitialiserArticle(lien);
    lien.NumeroRessource = ANumeroRessource;
    lien.NumeroCursus = ANumeroCursus;
    lien.NumeroPeriode = ANumeroPeriode;
    ANumeroCree = xi.CreerArticle(lien);
  });
}

TRef<IResultat> TServiceRessourceCursus::AffecterUnCursusAuxRessources(const std::vector<uint32_t>& ATableauRessources,
                                                                       uint32_t ANumeroCursus, uint32_t ANumeroPeriode,
                                                                       TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRessource, ATableauRessources, AOption, [&](uint32_t n) {
    uint32_t lien = 0;
    AffecterUnCursusALaRessource(n, ANumeroCursus, ANumeroPeriode, lien);
  });
}

void TServiceRessourceCursus::CopierPersonnalisations(uint32_t ASource, uint32_t ADestination) {
  TBaseXiZK& b = *BaseZK();
  TXiPersonnalisationCursus& xi = *b.XiPersonnalisationCursus;
  EnTransaction([&] {
    VerifierExistence(b.XiRessourceCursus, ASource);
    VerifierExistence(b.XiRessourceCursus, ADestination);
    for (uint32_t n : xi.ChercherParNoRessourceCursus(ASource)) {
      TypePersonnalisationCursus p;
      xi.LireArticleExistant(n, p);
      if (xi.TrouverPersonnalisation(ADestination, p.NoApportCursus)) continue;
      p.Ident = 0;
      p.NoRessourceCursus = ADestination;
      xi.CreerArticle(p);
    }
  });
}

TRef<IResultat> TServiceRessourceCursus::AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit,
                                                                        uint32_t ANumeroRessourceDest,
                                                                        TypeOptionOperationTableau AOption) {
  TXiRessourceCursus& xi = *BaseZK()->XiRessourceCursus;
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  r->DefinirTable(&xi);
  for (uint32_t lien : xi.ChercherParNumeroRessource(ANumeroRessourceInit)) {
    try {
      const TypeRessourceCursus source = *xi.Contenu(lien);
      uint32_t copie = 0;
      AffecterUnCursusALaRessource(ANumeroRessourceDest, source.NumeroCursus, source.NumeroPeriode, copie);
      r->AjouterSucces();
      if (copie != lien) CopierPersonnalisations(lien, copie);
    } catch (const std::exception& e) {
      r->AjouterException(e, lien, AOption);
    }
  }
  return r->Terminer(AOption);
}

void TServiceRessourceCursus::AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource,
                                                                 const std::vector<uint32_t>& ANumerosPeriodes,
                                                                 const std::vector<uint32_t>& ANumerosCursus) {
  TBaseXiZK& b = *BaseZK();
  TXiRessourceCursus& xi = *b.XiRessourceCursus;
  EnTransaction([&] {
    if (ANumerosPeriodes.size() != ANumerosCursus.size())
      DeclencherResultat<TResultatBaseModificationElementImpossible>();
    VerifierExistence(b.XiRessource, ANumeroRessource);
    if (ANumerosPeriodes.size() < 2) DeclencherResultat<TResultatBaseContexteIncorrect>();
    // Every period of the array, not one of them, must be of the resource's calendar.
    const uint32_t calendrier = b.XiRessource->Contenu(ANumeroRessource)->NumeroCalendrier;
    for (uint32_t periode : ANumerosPeriodes) {
      if (!periode) continue;
      VerifierExistence(b.XiPeriode, periode);
      if (b.XiPeriode->Contenu(periode)->NumeroCalendrier != calendrier)
        DeclencherResultat<TResultatBaseContexteIncorrect>();
    }
    VerifierDroitRessource(ANumeroRessource);
    std::vector<bool> aAffecter(ANumerosPeriodes.size(), false);
    for (size_t i = 0; i < ANumerosPeriodes.size(); ++i) {
      const uint32_t actuel = xi.CursusDeRessourcePourPeriode(ANumeroRessource, ANumerosPeriodes[i]);
      if (actuel == ANumerosCursus[i]) continue;
      // A removal that fails for an element undoes the whole change rather than leaving it half done.
      if (actuel) {
        const TRef<IResultat> retrait =
            EnleverCursusAuxRessourcesTableau({ANumeroRessource}, actuel, OOT_ContinuerSiErreur);
        if (retrait && retrait->EstErreur()) retrait->Declencher();
      }
      aAffecter[i] = true;
    }
    for (size_t i = 0; i < ANumerosPeriodes.size(); ++i) {
      if (!aAffecter[i] || !ANumerosCursus[i]) continue;
      uint32_t lien = 0;
      AffecterUnCursusALaRessource(ANumeroRessource, ANumerosCursus[i], ANumerosPeriodes[i], lien);
    }
  });
}

void TServiceRessourceCursus::ModifierCursusDeRessourcePourPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCursus,
                                                                   uint32_t ANumeroPeriode) {
  VerifierAffectation(ANumeroRessource, ANumeroCursus, ANumeroPeriode);
  TXiRessourceCursus& xi = *BaseZK()->XiRessourceCursus;
  const std::vector<uint32_t> liens = xi.ChercherParRessourceEtPeriode(ANumeroRessource, ANumeroPeriode);
  if (liens.size() != 1) DeclencherResultat<TResultatBaseContexteIncorrect>();
  ModifierChampArticle(xi, liens.front(), &TypeRessourceCursus::NumeroCursus, ANumeroCursus);
}

void TServiceRessourceCursus::PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus,
                                                    uint32_t ANumeroType, bool AEstCoche) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiRessourceCursus, ANumeroRessourceCursus);
  VerifierDroitRessource(b.XiRessourceCursus->Contenu(ANumeroRessourceCursus)->NumeroRessource);
  const uint32_t apport = b.XiApportCursus->TrouverApportCursus(ANumeroMatiereCursus, ANumeroType);
  if (!apport) DeclencherResultat<TResultatBaseAnnulationTraitementSansErreur>();
  VerifierExistence(b.XiApportCursus, apport);
  TXiPersonnalisationCursus& xi = *b.XiPersonnalisationCursus;
  const uint32_t existante = xi.TrouverPersonnalisation(ANumeroRessourceCursus, apport);
  if (AEstCoche && !existante) {
    TypePersonnalisationCursus p;
    xi.InitialiserArticle(p);
    p.NoRessourceCursus = ANumeroRessourceCursus;
    p.NoApportCursus = apport;
    xi.CreerArticle(p);
  } else if (!AEstCoche && existante) {
    xi.Supprimer(existante);
  }
}

TRef<IResultat> TServiceRessourceCursus::PersonnaliserTableauCursus(
    const std::vector<uint32_t>& ATableauRessourceCursus, uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
    bool AEstCoche, TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRessourceCursus, ATableauRessourceCursus, AOption,
                          [&](uint32_t n) { PersonnaliserLeCursus(n, ANumeroMatiereCursus, ANumeroType, AEstCoche); });
}

TRef<IResultat> TServiceRessourceCursus::PersonnaliserCursusDeRessourcesEtTypeTableau(
    const std::vector<uint32_t>& ATableauRessources, uint32_t ANumeroType, bool AEstCoche,
    TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  const TRequetesCursus& requetes = *RequetesZK(b)->Cursus;
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(b.XiMatiereCursus);
  for (uint32_t ressource : ATableauRessources)
    for (uint32_t lien : b.XiRessourceCursus->ChercherParNumeroRessource(ressource))
      for (uint32_t matiere : requetes.MatieresCursusDeRessource(lien)) {
        try {
          PersonnaliserLeCursus(lien, matiere, ANumeroType, AEstCoche);
        } catch (const std::exception& e) {
          r->AjouterException(e, matiere, AOption);
          continue;
        }
        r->AjouterResultatElement(nullptr, matiere, AOption);
      }
  return r->Terminer(AOption);
}

void TServiceRessourceCursus::SupprimerLienRessourceCursus(uint32_t ALien) {
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiRessourceCursus, ALien);
  EnTransaction([&] {
    TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
    IgnorerResultat(
        OperationTableau(r.get(), b.XiPersonnalisationCursus,
                         b.XiPersonnalisationCursus->ChercherParNoRessourceCursus(ALien), OOT_AnnulerSiErreur,
                         [&](uint32_t n) { b.XiPersonnalisationCursus->Supprimer(n); }),
        "every personalisation of the link deleted");
    b.XiRessourceCursus->Supprimer(ALien);
  });
}

TRef<IResultat> TServiceRessourceCursus::EnleverCursusAuxRessourcesTableau(
    const std::vector<uint32_t>& ATableauRessources, uint32_t ANumeroCursus, TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  return SupprimerTableauDe(b.XiRessource, ATableauRessources, AOption, [&](uint32_t n) {
    VerifierExistence(b.XiRessource, n);
    VerifierDroitRessource(n);
    EnTransaction([&] {
      for (uint32_t lien : b.XiRessourceCursus->ChercherParRessourceEtCursus(n, ANumeroCursus))
        SupprimerLienRessourceCursus(lien);
    });
  });
}

TRef<IResultat> TServiceRessourceCursus::EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource,
                                                                           TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiRessource, ANumeroRessource);
  VerifierDroitRessource(ANumeroRessource);
  TRef<IResultat> resultat;
  EnTransaction([&] {
    resultat =
        SupprimerTableauDe(b.XiRessourceCursus, b.XiRessourceCursus->ChercherParNumeroRessource(ANumeroRessource),
                           AOption, [&](uint32_t n) { SupprimerLienRessourceCursus(n); });
  });
  return resultat;
}

TRef<IResultat> TServiceRessourceCursus::EnleverTousLesCursusAuTableau(const std::vector<uint32_t>& ATableauRessources,
                                                                       TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiRessource, ATableauRessources, AOption,
                            [&](uint32_t n) { return EnleverTousLesCursusDeLaRessource(n, AOption); });
}

TRef<IResultat> TServiceRessourceCursus::EnleverToutesLesPersonnalisationsDApportCursus(
    uint32_t ANumeroApportCursus, TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiApportCursus, ANumeroApportCursus);
  TXiPersonnalisationCursus& xi = *b.XiPersonnalisationCursus;
  TRef<IResultat> resultat;
  EnTransaction([&] {
    resultat = SupprimerTableauDe(&xi, xi.ChercherParNoApportCursus(ANumeroApportCursus), AOption, [&](uint32_t n) {
      const TypeRessourceCursus* lien = b.XiRessourceCursus->Contenu(xi.Contenu(n)->NoRessourceCursus);
      VerifierDroitRessource(lien ? lien->NumeroRessource : 0);
      xi.Supprimer(n);
    });
  });
  return resultat;
}

}  // namespace korvo
