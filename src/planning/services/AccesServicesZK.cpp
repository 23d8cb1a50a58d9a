#include "planning/services/AccesServicesZK.h"

#include <type_traits>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"
#include "planning/services/ServiceZK_Responsable.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

namespace {

// The service I of the planning base in use called; false when anything raised, without a base or a service.
template <class I, class F>
bool AppelServicePlanning(F&& AAppel) {
  try {
    TBaseXiZK* base = GetBaseXiZK();
    TRef<I> service = base && base->ListeProxies() ? ServiceDeListe<I>(*base->ListeProxies()) : nullptr;
    return service && AAppel(*service);
  } catch (...) {
    return false;
  }
}

// A student method called; the answer of a method that answers a result is tested.
template <class F>
bool AppelEleve(F&& AAppel) {
  return AppelServicePlanning<IServiceEleve>([&](IServiceEleve& s) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, IServiceEleve&>>) {
      AAppel(s);
      return true;
    } else {
      const TRef<IResultat> resultat = AAppel(s);
      return !resultat || !resultat->EstErreur();
    }
  });
}

// The same, what raised written to the journal under the routine's name.
template <class I, class F>
bool AppelServiceJournalise(const char* ARoutine, F&& AAppel) {
  try {
    TBaseXiZK* base = GetBaseXiZK();
    TRef<I> service = base && base->ListeProxies() ? ServiceDeListe<I>(*base->ListeProxies()) : nullptr;
    return service && AAppel(*service);
  } catch (...) {
    JournaliserExceptionCourante("Import", ARoutine);
    return false;
  }
}

}  // namespace

bool EleveCreer(const std::string& ANom, const std::string& APrenom, TDateTime ADate, bool ASexe) {
  return AppelServicePlanning<IServiceEleve>([&](IServiceEleve& s) {
    uint32_t cree = 0;
    s.Creer(ANom, APrenom, ADate, ASexe, cree);
    return cree != 0 && GetBaseXiZK()->XiEleve->Curseur()->Acceder(cree);
  });
}

#define KORVO_ENVELOPPE_ELEVE(Nom, TypeValeur)                                         \
  bool Eleve##Nom(uint32_t ANumeroEleve, TypeValeur AValeur) {                         \
    return AppelEleve([&](IServiceEleve& s) { return s.Nom(ANumeroEleve, AValeur); }); \
  }
KORVO_ENVELOPPE_ELEVE(ModifierNom, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierNomJF, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierPrenom, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierNumeroNational, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierDate, TDateTime)
KORVO_ENVELOPPE_ELEVE(ModifierCivilite, uint32_t)
KORVO_ENVELOPPE_ELEVE(ModifierLieu, uint32_t)
KORVO_ENVELOPPE_ELEVE(ModifierPays, uint32_t)
KORVO_ENVELOPPE_ELEVE(ModifierSexe, bool)
KORVO_ENVELOPPE_ELEVE(ModifierCursus, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierRedoublant, bool)
KORVO_ENVELOPPE_ELEVE(ModifierModaliteAdmission, uint32_t)
KORVO_ENVELOPPE_ELEVE(ModifierEmail, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierIdentifiantConnexion, const TypeLoginChiffre&)
KORVO_ENVELOPPE_ELEVE(ModifierAdresse1, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierAdresse2, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierAdresse3, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierAdresse4, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierCodePostal, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierVille, uint32_t)
KORVO_ENVELOPPE_ELEVE(ModifierProvinceAdresse, uint32_t)
KORVO_ENVELOPPE_ELEVE(ModifierPaysAdresse, uint32_t)
KORVO_ENVELOPPE_ELEVE(ModifierTelephoneFixe, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierTelephonePortable, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierTelephonePortableIndicatif, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierReceptionSMS, bool)
KORVO_ENVELOPPE_ELEVE(ModifierIdentifiant, const std::string&)
KORVO_ENVELOPPE_ELEVE(ModifierIdentifiantCAS, const TypeLoginChiffre&)
#undef KORVO_ENVELOPPE_ELEVE

bool EleveModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) {
  return AppelEleve([&](IServiceEleve& s) { s.ModifierMotDePasse(ANumeroEleve, AMotDePasse, AMasquerMDP); });
}

bool EleveModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS, std::string& AMessage) {
  AMessage.clear();
  return AppelServicePlanning<IServiceEleve>([&](IServiceEleve& s) {
    const TRef<IResultat> resultat = s.ModifierReceptionSMS(ANumeroEleve, AAvecReceptionSMS);
    if (!resultat) return true;
    AMessage = resultat->GetTexte();
    return !resultat->EstErreur();
  });
}

bool PersonnelCreer(const std::string& ANom, const std::string& APrenoms, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  return AppelServiceJournalise<IServicePersonnel>("IServicePersonnel.Creer", [&](IServicePersonnel& s) {
    s.Creer(ANom, APrenoms, ANumeroCree);
    return ANumeroCree != 0 && GetBaseXiZK()->XiPersonnel->Contenu(ANumeroCree) != nullptr;
  });
}

#define KORVO_ENVELOPPE_PERSONNEL(Nom, TypeValeur)                                                          \
  bool Personnel##Nom(uint32_t ANumeroPersonnel, TypeValeur AValeur) {                                      \
    return AppelServiceJournalise<IServicePersonnel>("IServicePersonnel." #Nom, [&](IServicePersonnel& s) { \
      s.Nom(ANumeroPersonnel, AValeur);                                                                     \
      return true;                                                                                          \
    });                                                                                                     \
  }
KORVO_ENVELOPPE_PERSONNEL(ModifierCivilite, uint32_t)
KORVO_ENVELOPPE_PERSONNEL(ModifierEmail, const std::string&)
KORVO_ENVELOPPE_PERSONNEL(ModifierTelephoneFixe, const std::string&)
KORVO_ENVELOPPE_PERSONNEL(ModifierTelephonePortableIndicatif, const std::string&)
KORVO_ENVELOPPE_PERSONNEL(ModifierTelephonePortableNumero, const std::string&)
KORVO_ENVELOPPE_PERSONNEL(ModifierIdentifiantConnexion, const TypeLoginChiffre&)
KORVO_ENVELOPPE_PERSONNEL(AssocierLesSalles, const std::vector<uint32_t>&)
KORVO_ENVELOPPE_PERSONNEL(ModifierIdentifiantCAS, const TypeLoginChiffre&)
#undef KORVO_ENVELOPPE_PERSONNEL

bool PersonnelModifierMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse) {
  return AppelServiceJournalise<IServicePersonnel>("IServicePersonnel.ModifierMotDePasse", [&](IServicePersonnel& s) {
    s.ModifierMotDePasse(ANumeroPersonnel, AMotDePasse, true);
    return true;
  });
}

bool EleveInsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree,
                                 uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  return AppelServiceJournalise<IServiceEleve>("IServiceEleve.InsererDansLaRessource", [&](IServiceEleve& s) {
    s.InsererDansLaRessource(ANumeroEleve, ANumeroRessource, ADateEntree, ANumeroCree);
    return ANumeroCree != 0 && GetBaseXiZK()->XiRelationRessourceEleve->Contenu(ANumeroCree) != nullptr;
  });
}

bool EleveRetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource) {
  return TenterRetirerEleveDeRessource(ANumeroEleve, ANumeroRessource);
}

uint32_t ResponsableCreer(TypeResponsable& AResponsable) {
  uint32_t cree = 0;
  const bool ok =
      AppelServiceJournalise<IServiceResponsable>("IServiceResponsable.CreerSurModele", [&](IServiceResponsable& s) {
        s.CreerSurModele(AResponsable, cree);
        return cree != 0 && GetBaseXiZK()->XiResponsable->Contenu(cree) != nullptr;
      });
  return ok ? cree : 0;
}

bool ResponsableRemplacer(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) {
  return AppelServiceJournalise<IServiceResponsable>("IServiceResponsable.Modifier", [&](IServiceResponsable& s) {
    s.Modifier(ANumeroResponsable, AResponsable);
    return true;
  });
}

bool RelationEleveResponsableCreer(TypeRelationEleveResponsable& ARelation, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  return AppelServiceJournalise<IServiceRelationEleveResponsable>(
      "IServiceRelationEleveResponsable.CreerSurModele", [&](IServiceRelationEleveResponsable& s) {
        s.CreerSurModele(ARelation, ANumeroCree);
        return ANumeroCree != 0 && GetBaseXiZK()->XiRelationEleveResponsable->Contenu(ANumeroCree) != nullptr;
      });
}

bool RelationEleveResponsableModifierLienParente(uint32_t ANumeroRelation, uint32_t ANumeroLienParente) {
  return AppelServiceJournalise<IServiceRelationEleveResponsable>(
      "IServiceRelationEleveResponsable.ModifierLienParente", [&](IServiceRelationEleveResponsable& s) {
        s.ModifierLienParente(ANumeroRelation, ANumeroLienParente);
        return true;
      });
}

bool FamilleAjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                       uint32_t ANumeroArticle, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  return AppelServicePlanning<IServiceFamille>([&](IServiceFamille& s) {
    s.AjouterSousFamilleAElement(ANumeroSousFamille, AGenreFamille, ANumeroArticle, ANumeroCree);
    return ANumeroCree != 0;
  });
}

bool FamilleSupprimerRelations(const std::vector<uint32_t>& ARelations) {
  if (ARelations.empty()) return true;
  return AppelServicePlanning<IServiceFamille>([&](IServiceFamille& s) {
    const TRef<IResultat> resultat = s.SupprimerTableauRelationsFamille(ARelations, OOT_ContinuerSiErreur);
    return !resultat || !resultat->EstErreur();
  });
}

}  // namespace korvo
