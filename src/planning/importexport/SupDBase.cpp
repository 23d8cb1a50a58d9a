#include "planning/importexport/SupDBase.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/importexport/SupGroup.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

KORVO_RS(SupDBase, NomsGroupeEpuises,
         "Export vers Taviron : aucun regroupement n'a pu être créé pour le cours %d (noms \"_GR_\" épuisés)");

TPeriodeExportTaviron& PeriodeExportTaviron() {
  static TPeriodeExportTaviron periode;
  return periode;
}

TEnsembleNumeros& CoursExportesTaviron() {
  static TEnsembleNumeros cours;
  return cours;
}

namespace {

TAppelsExportTaviron AppelsParDefaut() {
  TAppelsExportTaviron appels;
  appels.Fractionner = [](uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& ADedans, uint32_t& ADehors) {
    return TenterFractionnerCours(ACours, ADomaine, 0, ADedans, ADehors);
  };
  appels.CreerGroupe = [](const std::string& ANom) {
    return GroupeCreer({}, ANom, 0, static_cast<TColor>(CouleurGroupeExportTaviron));
  };
  appels.AjouterComposante = [](uint32_t AComposante, uint32_t AGroupe) {
    return GroupeAjouterComposante(AComposante, AGroupe);
  };
  appels.CreerRelationCours = [](uint32_t ACours, uint32_t AGroupe, const TypeDomaine& ADomaine) {
    return TenterCreerRelationCours(ACours, AGroupe, ADomaine);
  };
  return appels;
}

constexpr TypeListeGenreRessource Masque(TypeGenreRessource AGenre) {
  return static_cast<TypeListeGenreRessource>(1u << AGenre);
}

}  // namespace

TAppelsExportTaviron& AppelsExportTaviron() {
  static TAppelsExportTaviron appels = AppelsParDefaut();
  return appels;
}

void RetablirAppelsExportTaviron() { AppelsExportTaviron() = AppelsParDefaut(); }

bool CoursDansPeriode(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ASemaines, TDateTime ADebut,
                      TDateTime AFin) {
  const TypeCours* c = ABase.XiCours->Contenu(ACours);
  if (!c || c->ParenteCours == CoursPere) return false;
  const TypeDomaine semaines = DomaineCoursExport(*c) * ASemaines;
  if (semaines.EstVide()) return false;
  const TParametresTemps& temps = *ABase.ParametresTemps;
  const TDateTime premiere = temps.GetPremiereDate();
  const auto s1 = static_cast<int32_t>(semaines.PremiereSemaine());
  const auto s2 = static_cast<int32_t>(semaines.DerniereSemaine());
  int32_t jour1 = 0, jour2 = 0;
  if (CoursEstPlace(*c)) {
    jour1 = jour2 = RequetesZK(ABase)->ParametresTemps->PlaceDansLaGrilleEnJourZK(c->Place);
  } else {
    jour1 = temps.GetJoursOuvres().RecupererLePremierJourOuvre();
    jour2 = temps.GetJoursOuvres().RecupererLeDernierJourOuvre();
  }
  const TDateTime date1 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, jour1, s1);
  const TDateTime date2 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, jour2, s2);
  return ADebut <= date2 && AFin >= date1;
}

bool CoursAScinder(TBaseXiZK& ABase, uint32_t ACours) {
  const TypeCours* c = ABase.XiCours->Contenu(ACours);
  if (!c || c->ParenteCours == CoursPere || !CoursEstPlace(*c) || c->StatusExportationTaviron == STV_NonExporte)
    return false;
  const TPeriodeExportTaviron& p = PeriodeExportTaviron();
  return CoursDansPeriode(ABase, ACours, p.Semaines, p.Debut, p.Fin);
}

bool CoursAExporter(TBaseXiZK& ABase, uint32_t ACours) {
  const TypeCours* c = ABase.XiCours->Contenu(ACours);
  if (!c) return false;
  const TPeriodeExportTaviron& p = PeriodeExportTaviron();
  if (CoursExportesTaviron().count(ACours) && (StatutExportCours(ABase, ACours) & 365) == 0 &&
      CoursDansPeriode(ABase, ACours, p.Semaines, p.Debut, p.Fin))
    return true;
  c = ABase.XiCours->Contenu(ACours);
  return c && !CoursEstPlace(*c) && c->StatusExportationTaviron == STV_ExporterNotation &&
         CoursDansPeriode(ABase, ACours, p.Semaines, p.Debut, p.Fin);
}

std::vector<uint32_t> ScinderCoursParSemaine(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ASemaines) {
  TEnsembleNumeros pieces;
  uint32_t courant = ACours;
  for (;;) {
    const TypeCours* c = ABase.XiCours->Contenu(courant);
    if (!c) break;
    const TypeDomaine d = c->DomaineCours * ASemaines;
    if (d.NombreSemaines() < 2) break;
    const TypeDomaine reste = d - TypeDomaine::Semaine(static_cast<int32_t>(d.DerniereSemaine()));
    uint32_t dedans = 0, dehors = 0;
    bool reussi = false;
    try {
      reussi = AppelsExportTaviron().Fractionner(courant, reste, dedans, dehors);
    } catch (const std::exception& e) {
      IgnorerException(e, "ScinderCoursParSemaine");
    }
    if (!reussi || dedans == 0) return {};
    if (dehors != 0) pieces.insert(dehors);
    courant = dedans;
  }
  if (ABase.XiCours->Contenu(courant)) pieces.insert(courant);
  return {pieces.begin(), pieces.end()};
}

namespace {

// The compositions of the groups, each with the first group that has it in the resource table's genre order; kept
// for one preparation, where only the groups it creates change.
using TCompositionsGroupes = std::map<TEnsembleNumeros, uint32_t>;

TEnsembleNumeros CompositionDe(const TRequetesZK& ARequetes, uint32_t AGroupe) {
  const std::vector<uint32_t> composantes = ARequetes.Ressources->ListeComposantesDeGroupe(AGroupe);
  return {composantes.begin(), composantes.end()};
}

std::vector<uint32_t> GroupesDansLOrdre(TBaseXiZK& ABase) {
  TypeRessource cle;
  cle.Genre = Groupe;
  std::vector<uint32_t> groupes;
  for (uint32_t g : ABase.XiRessource->IndexGenre->NumerosDeCle(cle, 1)) groupes.push_back(g);
  return groupes;
}

TCompositionsGroupes CompositionsGroupes(TBaseXiZK& ABase) {
  const TRequetesZK& requetes = *RequetesZK(ABase);
  TCompositionsGroupes compositions;
  for (uint32_t g : GroupesDansLOrdre(ABase)) compositions.emplace(CompositionDe(requetes, g), g);
  return compositions;
}

void TraiterComposition(TBaseXiZK& ABase, uint32_t ACours, int32_t& ACompteur, TListeGroupesEtCompositions& AListe,
                        TEnsembleNumeros& ACrees, TCompositionsGroupes* ACompositions) {
  if (!ABase.XiCours->Curseur()->Acceder(ACours)) return;
  const TypeDomaine domaine = ABase.XiCours->Curseur()->Contenu.DomaineCours;
  const TRequetesZK& requetes = *RequetesZK(ABase);
  const std::vector<uint32_t> classes = requetes.Cours->RessourcesDeCoursSurDomaine(ACours, domaine, Masque(Classe));
  const std::vector<uint32_t> parties =
      requetes.Cours->RessourcesDeCoursSurDomaine(ACours, domaine, Masque(TD) | Masque(Option));
  if (parties.empty() && classes.size() <= 1) return;
  TEnsembleNumeros composition(classes.begin(), classes.end());
  composition.insert(parties.begin(), parties.end());

  uint32_t groupe = 0;
  if (ACompositions) {
    const auto trouve = ACompositions->find(composition);
    if (trouve != ACompositions->end()) groupe = trouve->second;
  } else {
    for (uint32_t g : GroupesDansLOrdre(ABase))
      if (CompositionDe(requetes, g) == composition) {
        groupe = g;
        break;
      }
  }

  if (groupe == 0) {
    auto creer = [&](const std::string& ANom) -> uint32_t {
      try {
        return AppelsExportTaviron().CreerGroupe(ANom);
      } catch (const std::exception& e) {
        IgnorerException(e, "TraiterCompositionCours");
        return 0;
      }
    };
    if (composition.size() == 1) {
      if (const TypeRessource* seule = ABase.XiRessource->Contenu(*composition.begin())) groupe = creer(seule->Nom);
    }
    while (groupe == 0) {
      if (ACompteur > CompteurMaxGroupeExportTaviron) {
        JournaliserEchec("Base", Format(SupDBase_RS_NomsGroupeEpuises, {ACours}), "_GR_");
        return;
      }
      char nom[16];
      std::snprintf(nom, sizeof nom, "_GR_%.5d", ACompteur);
      groupe = creer(nom);
      ++ACompteur;
    }
    ACrees.insert(groupe);
    auto cree = std::make_unique<TGroupeEtComposition>();
    if (const TypeRessource* r = ABase.XiRessource->Contenu(groupe)) cree->FNomGroupe = r->Nom;
    for (uint32_t composante : composition) {
      try {
        AppelsExportTaviron().AjouterComposante(composante, groupe);
      } catch (const std::exception& e) {
        IgnorerException(e, "TraiterCompositionCours");
      }
      cree->FTableComposants.push_back(composante);
    }
    AListe.push_back(std::move(cree));
    if (ACompositions) ACompositions->emplace(CompositionDe(requetes, groupe), groupe);
  }
  if (ABase.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(groupe, ACours).empty()) {
    try {
      AppelsExportTaviron().CreerRelationCours(ACours, groupe, domaine);
    } catch (const std::exception& e) {
      IgnorerException(e, "TraiterCompositionCours");
    }
  }
}

}  // namespace

void TraiterCompositionCours(TBaseXiZK& ABase, uint32_t ACours, int32_t& ACompteur, TListeGroupesEtCompositions& AListe,
                             TEnsembleNumeros& ACrees) {
  TraiterComposition(ABase, ACours, ACompteur, AListe, ACrees, nullptr);
}

bool CalculerGroupesEtCompositions(TBaseXiZK& ABase, TListeGroupesEtCompositions& AListe, TEnsembleNumeros& ACrees) {
  auto* curseur = ABase.XiCours->Curseur();
  curseur->Sauver();
  try {
    std::vector<uint32_t> tous;
    for (uint32_t n : ABase.XiCours->Numeros()) tous.push_back(n);
    std::sort(tous.begin(), tous.end());
    std::vector<uint32_t> aScinder;
    for (uint32_t n : tous)
      if (CoursAScinder(ABase, n)) aScinder.push_back(n);
    for (uint32_t n : aScinder)
      for (uint32_t piece : ScinderCoursParSemaine(ABase, n, DomaineAnneeComplete))
        CoursExportesTaviron().insert(piece);
    int32_t compteur = 1;
    const TEnsembleNumeros exportes = CoursExportesTaviron();
    TCompositionsGroupes compositions = CompositionsGroupes(ABase);
    for (uint32_t n : exportes) TraiterComposition(ABase, n, compteur, AListe, ACrees, &compositions);
  } catch (...) {
    curseur->Restaurer();
    throw;
  }
  curseur->Restaurer();
  return true;
}

}  // namespace korvo
