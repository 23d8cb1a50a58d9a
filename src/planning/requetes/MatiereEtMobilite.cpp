#include "planning/requetes/MatiereEtMobilite.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RelationParenteCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo {

namespace {

// Calls the subject service; false (and a journal line) when anything raised.
template <class F>
bool AppelMatiere(const char* ARoutine, uint32_t ANumeroMatiere, F&& AAppel) {
  try {
    TBaseXiZK& base = BaseZKEnCours();
    return AAppel(base, *ServiceMatiere(base));
  } catch (...) {
    JournaliserExceptionCourante("Base", Format(MatiereEtMobilite_RS_AppelServiceMatiere, {ARoutine, ANumeroMatiere}));
    return false;
  }
}

template <class M, class V>
bool ModifierMatiere(const char* ARoutine, uint32_t ANumeroMatiere, M AMethode, const V& AValeur) {
  return AppelMatiere(ARoutine, ANumeroMatiere, [&](TBaseXiZK&, IServiceMatiere& AService) {
    (AService.*AMethode)(ANumeroMatiere, AValeur);
    return true;
  });
}

TypeMobiliteCours MobiliteDe(const TypeCours& ACours) {
  return static_cast<TypeMobiliteCours>(Determine + (ACours.CoursMobile ? 1 : 0) +
                                        (ACours.Fractionnement == Superposable ? 1 : 0));
}

// Whether two placed children of the current course share a week.
bool FilsPlacesSeChevauchent() {
  TypeDomaine vues;
  return PourCoursCourantEtSesFils(
      [&](TBaseXiZK& ABase, const TypeDomaine&) {
        const TypeCours& fils = ABase.XiCours->Curseur()->Contenu;
        if (!EtatPlace(fils.Etat)) return false;
        if (!fils.DomaineCours.EstDisjoint(vues)) return true;
        vues.AjouterDomaine(fils.DomaineCours);
        return false;
      },
      TypeDomaine::Intervalle(1, NombreSemainesAnnee), false);
}

bool AssezDeSemainesPotentielles(const TypeCours& ACours) {
  return ACours.DomainePotentiel.NombreSemaines() >= ACours.NombreSemaines;
}

}  // namespace

bool CreerMatiere(const std::string& ACode, const std::string& ALibelle, TColor ACouleur) {
  return AppelMatiere("CreerMatiere", 0, [&](TBaseXiZK& ABase, IServiceMatiere& AService) {
    uint32_t numero = 0;
    AService.Creer(ACode, ALibelle, ACouleur, numero);
    return numero != 0 && ABase.XiMatiere->Curseur()->Acceder(numero);
  });
}

bool ModifierCodeMatiere(uint32_t AMatiere, const std::string& ACode) {
  return ModifierMatiere("ModifierCodeMatiere", AMatiere, &IServiceMatiere::ModifierCode, ACode);
}
bool ModifierLibelleMatiere(uint32_t AMatiere, const std::string& ALibelle) {
  return ModifierMatiere("ModifierLibelleMatiere", AMatiere, &IServiceMatiere::ModifierLibelle, ALibelle);
}
bool ModifierNomCompletMatiere(uint32_t AMatiere, const std::string& ANomComplet) {
  return ModifierMatiere("ModifierNomCompletMatiere", AMatiere, &IServiceMatiere::ModifierNomComplet, ANomComplet);
}
bool ModifierIdentifiantMatiere(uint32_t AMatiere, const std::string& AIdentifiant) {
  return ModifierMatiere("ModifierIdentifiantMatiere", AMatiere, &IServiceMatiere::ModifierIdentifiant, AIdentifiant);
}
bool ModifierCoeffMatiere(uint32_t AMatiere, uint32_t ACoeff) {
  return ModifierMatiere("ModifierCoeffMatiere", AMatiere, &IServiceMatiere::ModifierCoeff, ACoeff);
}
bool ModifierMaxHeuresJourMatiere(uint32_t AMatiere, int32_t AMax) {
  return ModifierMatiere("ModifierMaxHeuresJourMatiere", AMatiere, &IServiceMatiere::ModifierMaxHeuresJour, AMax);
}
bool ModifierMaxHeuresHebdoMatiere(uint32_t AMatiere, int32_t AMax) {
  return ModifierMatiere("ModifierMaxHeuresHebdoMatiere", AMatiere, &IServiceMatiere::ModifierMaxHeuresHebdo, AMax);
}

std::string NomMatiereAPreciser() {
  std::string nom = LireChaine(MatiereEtMobilite_RS_MatiereAPreciser);
  return nom.empty() ? "Matière à preciser" : nom;
}

bool CoursFractionnable(uint32_t ANumeroCours) {
  const TypeCours* cours = BaseZKEnCours().XiCours->Contenu(ANumeroCours);
  return cours && cours->Fractionnement != NonFractionnable;
}

TypeMobiliteCours MobiliteCours(uint32_t ANumeroCours) {
  const TypeCours* cours = BaseZKEnCours().XiCours->Contenu(ANumeroCours);
  return cours ? MobiliteDe(*cours) : Determine;
}

TypeEnsembleMobiliteCours MobilitesPossibles(uint32_t ANumeroCours) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> sauve(base.XiCours);
  if (!base.XiCours->Curseur()->Acceder(ANumeroCours)) return 0;
  const TypeCours cours = base.XiCours->Curseur()->Contenu;
  const auto actuelle = static_cast<TypeEnsembleMobiliteCours>(1u << MobiliteDe(cours));
  const TypeEnsembleMobiliteCours toutes = EnsembleMobilites({Determine, Mobile, Cumulable});
  TypeEnsembleMobiliteCours possibles = 0;
  switch (cours.Fractionnement) {
    case NonFractionnable:
      possibles = EnsembleMobilites({Determine, Mobile}) & ~actuelle;
      break;
    case SansSuperposition:
      possibles = toutes & ~actuelle;
      break;
    case Superposable:
      if (AssezDeSemainesPotentielles(cours) && !FilsPlacesSeChevauchent()) possibles = toutes & ~actuelle;
      break;
  }
  if (cours.CoursMobile) {
    const bool pereNonPlace = cours.ParenteCours == CoursPere && !EtatPlace(cours.Etat) &&
                              (cours.Fractionnement == Superposable || NombreCoursFilsNonPlacesDuCoursCourant() > 1);
    if (cours.DomainePotentiel.NombreSemaines() != cours.NombreSemaines || pereNonPlace)
      possibles &= static_cast<TypeEnsembleMobiliteCours>(~EnsembleMobilites({Determine}));
  }
  return possibles;
}

bool ModificationMobilitePossible(uint32_t ANumeroCours, bool AFractionnable, TypeMobiliteCours AMobilite) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> sauve(base.XiCours);
  if (!base.XiCours->Curseur()->Acceder(ANumeroCours)) return false;
  const TypeCours cours = base.XiCours->Curseur()->Contenu;
  const bool fractionnable = cours.Fractionnement != NonFractionnable;
  const TypeMobiliteCours mobilite = MobiliteDe(cours);
  if (AFractionnable == fractionnable && AMobilite == mobilite) return false;
  if (AMobilite == Cumulable) return AFractionnable;
  if (fractionnable && !AFractionnable && cours.ParenteCours != CoursSimple) return false;
  if (cours.Fractionnement == Superposable && AMobilite != mobilite)
    return AssezDeSemainesPotentielles(cours) && (cours.ParenteCours == CoursSimple || !FilsPlacesSeChevauchent());
  return true;
}

}  // namespace korvo
