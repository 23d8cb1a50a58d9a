#include "planning/services/DroitsProfilUtilisateur.h"

#include <array>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/schema/I_DroitsUtilisateur.h"

namespace korvo {

namespace {

struct TDescriptionDroit {
  bool TypeDroitsProfilUtilisateur::*Champ;
  uint8_t Element;
};

#define KORVO_DROIT_DESCRIPTION(champ, element) {&TypeDroitsProfilUtilisateur::champ, element},
#define KORVO_DROIT_DESCRIPTION_G(champ, element, getter) {&TypeDroitsProfilUtilisateur::champ, element},
constexpr std::array<TDescriptionDroit, kNombreDroitsProfil> kDroitsProfil{
    {KORVO_DROITS_PROFIL(KORVO_DROIT_DESCRIPTION, KORVO_DROIT_DESCRIPTION_G)}};
#undef KORVO_DROIT_DESCRIPTION
#undef KORVO_DROIT_DESCRIPTION_G

TBaseXiUTI* BaseUtilisateurs() { return GetBaseXiUTI(); }

// The group of the user base, nil when there is none.
const TypeGroupeUtilisateurs* GroupeDeBase(TBaseXiUTI* ABase, uint32_t AGroupe) {
  return ABase && AGroupe != 0 ? ABase->Groupes()->Contenu(AGroupe) : nullptr;
}

// The category of the journal lines of the group operations.
constexpr const char* kCategorieJournal = "Base";

// A group operation refused by its guard: false and one line.
bool RefusGroupe(const char* AOperation, std::string_view ARaison) {
  JournaliserEchec(kCategorieJournal, AOperation, ARaison, TGraviteEchec::Avertissement);
  return false;
}

// The group operations: the service called; false and one journal line on any exception or without a service.
template <class F>
bool AppelGroupe(const char* AOperation, F&& AAppel) {
  try {
    TRef<IServiceGroupeUtilisateurs> service = GetServiceGroupeUtilisateurs();
    if (!service) return RefusGroupe(AOperation, "aucun service des groupes d'utilisateurs");
    AAppel(*service);
    return true;
  } catch (...) {
    JournaliserExceptionCourante(kCategorieJournal, AOperation);
    return false;
  }
}

class TDroitsUtilisateurCourant : public TObjetInterfacable, public virtual IDroitsUtilisateur {
  KORVO_CLASSE(TDroitsUtilisateurCourant, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDroitsUtilisateur)
 public:
  TDroitsUtilisateurCourant() : TObjetInterfacable(true) {}
  bool ADroit(TypeDroitProfil ADroit) override {
    switch (ADroit) {
      case DP_ModifierCours:
        return DroitModifierCours();
      case DP_SallesDansCoursProteges:
        return DroitSallesDesCoursProteges();
    }
    return false;
  }
};

}  // namespace

uint8_t ElementDroitProfil(int32_t APosition) { return kDroitsProfil.at(static_cast<size_t>(APosition)).Element; }

bool& ChampDroitProfil(TypeDroitsProfilUtilisateur& ADroits, int32_t APosition) {
  return ADroits.*(kDroitsProfil.at(static_cast<size_t>(APosition)).Champ);
}

TypeEnsembleDroits DroitsEnEnsemble(const TypeDroitsProfilUtilisateur& ADroits) {
  TypeEnsembleDroits ensemble;
  for (const TDescriptionDroit& d : kDroitsProfil)
    if (ADroits.*d.Champ) ensemble.Ajouter(d.Element);
  return ensemble;
}

TypeDroitsProfilUtilisateur EnsembleEnDroits(const TypeEnsembleDroits& AEnsemble) {
  const TypeEnsembleDroits ensemble = AppliquerRegleVersionAnterieure(AEnsemble);
  TypeDroitsProfilUtilisateur droits;
  for (const TDescriptionDroit& d : kDroitsProfil) droits.*d.Champ = ensemble.Contient(d.Element);
  return droits;
}

bool BaseServieAccordeTousLesDroits() {
  TRef<IListeNetBases> liste = GetListeNetBases();
  TNetBase* servie = liste ? liste->NetBaseEnService() : nullptr;
  return servie && servie->EstModeMonoUtilisateur();
}

namespace {

// The readings below as sets, before the older-version rule that EnsembleEnDroits applies: a getter tests its one
// element without filling every field.
TypeEnsembleDroits EnsembleGroupe(uint32_t AGroupe) {
  if (BaseServieAccordeTousLesDroits()) return TousLesDroits();
  TBaseXiUTI* base = BaseUtilisateurs();
  if (!base) return TousLesDroits().Intersection(MasqueAdministrateur());
  const TypeGroupeUtilisateurs* groupe = GroupeDeBase(base, AGroupe);
  // An older version's set is brought up to date before the mask, which then bounds it. A missing group grants
  // nothing, a short array only what its bytes hold: neither is taken for an older version's set.
  TypeEnsembleDroits ensemble;
  if (groupe) ensemble = TableauOctetsEnDroits(groupe->Droits[GCM_VESK]);
  if (groupe && groupe->Droits[GCM_VESK].size() >= ensemble.Octets.size())
    ensemble = AppliquerRegleVersionAnterieure(ensemble);
  else
    ensemble.Ajouter(kDroitMarqueurFormat);
  const bool complet = groupe && (groupe->Autorisations == GA_Admin || groupe->Autorisations == GA_Modif);
  return ensemble.Intersection(complet ? MasqueAdministrateur() : MasqueRestreint());
}

TypeEnsembleDroits EnsembleUtilisateur(uint32_t ANumeroUtilisateur) {
  TBaseXiUTI* base = BaseUtilisateurs();
  uint32_t groupe = 0;
  if (base && base->Utilisateurs()->EstSuperUtilisateur(ANumeroUtilisateur))
    groupe = base->Groupes()->NumeroGroupeAdministration();
  else if (base && base->NumeroServeurDonneesCourant() != 0)
    groupe = base->Affectations()->NumeroGroupeDe(ANumeroUtilisateur, base->NumeroServeurDonneesCourant());
  if (GroupeDeBase(base, groupe)) return EnsembleGroupe(groupe);
  return MasqueAdministrateur();
}

// The current user's article in the users table: 0 without a user in the order, kInconnu when the table does
// not hold him.
constexpr uint32_t kInconnu = 0xFFFFFFFFu;
uint32_t NumeroUtilisateurCourant(TBaseXiUTI* ABase) {
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  const uint32_t ident = gestion ? gestion->GetIdentUtilisateur() : 0;
  if (ident == 0) return 0;
  const uint32_t numero = ABase ? ABase->Utilisateurs()->NumeroDIdent(ident) : 0;
  return numero != 0 ? numero : kInconnu;
}

TypeEnsembleDroits EnsembleUtilisateurCourant() {
  TBaseXiUTI* base = BaseUtilisateurs();
  const uint32_t numero = NumeroUtilisateurCourant(base);
  if (numero == 0) return MasqueAdministrateur();
  if (numero == kInconnu) return MasqueRestreint();
  return EnsembleUtilisateur(numero);
}

}  // namespace

TypeDroitsProfilUtilisateur LireDroitsGroupe(uint32_t AGroupe) { return EnsembleEnDroits(EnsembleGroupe(AGroupe)); }

TypeDroitsProfilUtilisateur LireDroitsUtilisateur(uint32_t ANumeroUtilisateur) {
  return EnsembleEnDroits(EnsembleUtilisateur(ANumeroUtilisateur));
}

TypeDroitsProfilUtilisateur LireDroitsUtilisateurCourant() { return EnsembleEnDroits(EnsembleUtilisateurCourant()); }

TypeGenreAutorisation AutorisationUtilisateurCourant() {
  TBaseXiUTI* base = BaseUtilisateurs();
  const uint32_t numero = NumeroUtilisateurCourant(base);
  if (numero == 0 || numero == kInconnu) return GA_Modif;
  return AutorisationUtilisateur(numero);
}

TypeGenreAutorisation AutorisationUtilisateur(uint32_t ANumeroUtilisateur) {
  TBaseXiUTI* base = BaseUtilisateurs();
  if (!base) return GA_Modif;
  if (base->Utilisateurs()->EstSuperUtilisateur(ANumeroUtilisateur)) return GA_Admin;
  const uint32_t serveur = base->NumeroServeurDonneesCourant();
  const TypeGroupeUtilisateurs* groupe =
      serveur != 0 ? GroupeDeBase(base, base->Affectations()->NumeroGroupeDe(ANumeroUtilisateur, serveur)) : nullptr;
  return groupe ? groupe->Autorisations : GA_Modif;
}

bool LireAutorisationGroupe(uint32_t AGroupe, TypeGenreAutorisation& AAutorisation) {
  const TypeGroupeUtilisateurs* groupe = GroupeDeBase(BaseUtilisateurs(), AGroupe);
  if (groupe) AAutorisation = groupe->Autorisations;
  return groupe != nullptr;
}

bool EstCompteAdministrateurIntegre(uint32_t ANumeroUtilisateur) {
  TBaseXiUTI* base = BaseUtilisateurs();
  return base && base->Utilisateurs()->EstSuperUtilisateur(ANumeroUtilisateur);
}

#define KORVO_DROIT_RIEN(champ, element)
#define KORVO_DROIT_GETTER(champ, element, getter) \
  bool getter() { return AppliquerRegleVersionAnterieure(EnsembleUtilisateurCourant()).Contient(element); }
KORVO_DROITS_PROFIL(KORVO_DROIT_RIEN, KORVO_DROIT_GETTER)
#undef KORVO_DROIT_GETTER
#undef KORVO_DROIT_RIEN

bool DroitCreerCours() { return BaseServieAccordeTousLesDroits() || LireDroitsUtilisateurCourant().CreerCours; }

// ---- Group operations ----

bool CreerGroupeUtilisateurs(const std::string& ANom, TypeGenreAutorisation AAutorisation,
                             const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
                             const TypeDroitsGenreClientMetier& ADroits, uint32_t& ANumeroCree) {
  return AppelGroupe("CreerGroupeUtilisateurs", [&](IServiceGroupeUtilisateurs& s) {
    s.Creer(AAutorisation, ANom, AConnexionAutorisee, ADroits, ANumeroCree);
  });
}

bool RenommerGroupeUtilisateurs(uint32_t AGroupe, const std::string& ANom) {
  return AppelGroupe("RenommerGroupeUtilisateurs",
                     [&](IServiceGroupeUtilisateurs& s) { s.ModifierNom(AGroupe, ANom); });
}

bool ModifierAutorisationGroupe(uint32_t AGroupe, TypeGenreAutorisation AAutorisation) {
  constexpr const char* operation = "ModifierAutorisationGroupe";
  const TypeGroupeUtilisateurs* groupe = GroupeDeBase(BaseUtilisateurs(), AGroupe);
  if (!groupe) return RefusGroupe(operation, "groupe inexistant");
  if (groupe->Autorisations == GA_Admin) return RefusGroupe(operation, "groupe d'administration");
  if (groupe->Autorisations == AAutorisation) return RefusGroupe(operation, "type inchangé");
  return AppelGroupe(operation, [&](IServiceGroupeUtilisateurs& s) { s.ModifierAutorisation(AGroupe, AAutorisation); });
}

bool EnregistrerDroitsGroupe(uint32_t AGroupe, const TypeDroitsProfilUtilisateur& ADroits) {
  TypeEnsembleDroits ensemble = DroitsEnEnsemble(ADroits);
  // Without its marker the set would read back as an older version's and gain that version's rights.
  ensemble.Ajouter(kDroitMarqueurFormat);
  return ModifierDroitsGroupeUtilisateurs(AGroupe, GCM_VESK, DroitsEnTableauOctets(ensemble));
}

bool ModifierDroitsGroupeUtilisateurs(uint32_t AGroupe, TypeGenreClientMetier AGenreClient,
                                      const std::vector<uint8_t>& ADroits) {
  constexpr const char* operation = "ModifierDroitsGroupeUtilisateurs";
  const TypeGroupeUtilisateurs* groupe = GroupeDeBase(BaseUtilisateurs(), AGroupe);
  if (!groupe) return RefusGroupe(operation, "groupe inexistant");
  if (groupe->Autorisations == GA_Admin) return RefusGroupe(operation, "groupe d'administration");
  if (groupe->Droits[AGenreClient] == ADroits) return RefusGroupe(operation, "droits inchangés");
  return AppelGroupe(operation,
                     [&](IServiceGroupeUtilisateurs& s) { s.ModifierDroits(AGroupe, AGenreClient, ADroits); });
}

bool ModifierDeconnexionAutomatiqueGroupe(uint32_t AGroupe, bool AActive, uint32_t ADelai) {
  return AppelGroupe("ModifierDeconnexionAutomatiqueGroupe", [&](IServiceGroupeUtilisateurs& s) {
    s.ModifierOptionsDeconnexionAutomatique(AGroupe, AActive, ADelai);
  });
}

bool SupprimerGroupeUtilisateurs(uint32_t AGroupe, bool AAvecUtilisateurs) {
  TBaseXiUTI* base = BaseUtilisateurs();
  std::vector<uint32_t> utilisateurs;
  if (AAvecUtilisateurs && base)
    for (uint32_t u : base->Affectations()->UtilisateursDuGroupe(AGroupe))
      if (base->Utilisateurs()->EstSupprimable(u)) utilisateurs.push_back(u);
  return AppelGroupe("SupprimerGroupeUtilisateurs", [&](IServiceGroupeUtilisateurs& s) {
    s.Supprimer(AGroupe);
    if (utilisateurs.empty()) return;
    TRef<IServiceUtilisateur> service = GetServiceUtilisateur();
    if (!service) throw Exception("IServiceUtilisateur");
    for (uint32_t u : utilisateurs) service->Supprimer(u);
  });
}

void InscrireDroitsUtilisateur() {
  if (GetDroitsUtilisateur()) return;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IDroitsUtilisateur::IID, static_cast<IDroitsUtilisateur*>(Creer<TDroitsUtilisateurCourant>().release()));
}

}  // namespace korvo
