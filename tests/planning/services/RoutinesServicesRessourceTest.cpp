// The guarded resource service routines against a resource service double that succeeds, raises, or refuses for
// lack of rights: the answer of each routine, the rights flag, the skipped and empty calls, the failed numbers.
#include "planning/services/RoutinesServicesRessource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RessourcesEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceZK_Groupe.h"
#include "planning/services/ServiceZK_Option.h"

namespace korvo::tests {
namespace {

enum class TComportementRoutine { Reussit, Leve, Droits };

// The resource service whose routed methods follow the behaviour asked and count their calls.
class TServiceRessourceRoutines : public TServiceRessource {
  KORVO_CLASSE(TServiceRessourceRoutines, TServiceRessource)
 public:
  using TServiceRessource::TServiceRessource;

  void Modifier(uint32_t, TypeRessource&) override { Agir(); }
  void ModifierNom(uint32_t, const std::string&) override { Agir(); }
  void ModifierEffectifSaisi(uint32_t, int32_t) override { Agir(); }
  void ModifierIdentifiant(uint32_t, const std::string&) override { Agir(); }
  void ModifierLibelleLong(uint32_t, const std::string&) override { Agir(); }
  void MettreAJourDomaineModifie(uint32_t, bool, const TypeDomaine&) override { Agir(); }
  TRef<IResultat> SupprimerTousLesLiens(uint32_t, TypeOptionOperationTableau) override {
    Agir();
    return nullptr;
  }
  TRef<IResultat> AjouterUneDisponibilite(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                          int32_t, int32_t, TypeResultatModificationDisponibilite& issue) override {
    Agir();
    issue = RMI_Partielle;
    return nullptr;
  }
  TRef<IResultat> EnleverUneDisponibilite(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                          int32_t, int32_t, TypeResultatModificationDisponibilite& issue) override {
    Agir();
    issue = RMI_Protege;
    return nullptr;
  }
  TRef<IResultat> SupprimerTableau(const TTableau& ressources, TypeOptionOperationTableau) override {
    Agir();
    if (Echecs.empty()) return nullptr;
    TRef<TResultatOperationTableau> resultat(CreerRef<TResultatOperationTableau>());
    for (uint32_t n : Echecs) resultat->AjouterErreur(n);
    Recus = ressources;
    return TRef<IResultat>(resultat.get());
  }

  TComportementRoutine Comportement = TComportementRoutine::Reussit;
  int Appels = 0;
  std::vector<uint32_t> Echecs;
  TTableau Recus;

 private:
  void Agir() {
    ++Appels;
    if (Comportement == TComportementRoutine::Leve) throw Exception("refus du service");
    if (Comportement == TComportementRoutine::Droits)
      throw EResultatAnnulation(TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>().get()));
  }
};

struct TRoutinesEssai : TRequetesAvantBase, TBaseServicesEssai {
  TRoutinesEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    RefusDroitsInsuffisants() = false;
  }
  ~TRoutinesEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    RefusDroitsInsuffisants() = false;
    SuiviPublicationObligatoire() = Suivi;
  }
  TBaseEnCours EnCours{*Xi};
  TRef<TServiceRessourceRoutines> Service{
      TServiceInvocable::CreerService<TServiceRessourceRoutines>(&Liste, nullptr, Xi.get())};
  std::function<bool()> Suivi = SuiviPublicationObligatoire();
};

// Each routine's answer as a number: 1/0 for true/false, the outcome code for availabilities.
struct TRoutine {
  const char* Nom;
  std::function<int()> Appel;
  int SiReussit;
  bool DroitsSignales;
  bool Disponibilite = false;
};

TEST(RoutinesServicesRessource, TableDesRoutines) {
  TypeRessource r;
  const TypeDomaine semaines = TypeDomaine::Intervalle(1, 4);
  const std::vector<TRoutine> routines = {
      {"Modifier", [&] { return int{RessourceModifier(7, r)}; }, 1, false},
      {"ModifierNom", [] { return int{RessourceModifierNom(7, "N")}; }, 1, true},
      {"ModifierEffectifSaisi", [] { return int{RessourceModifierEffectifSaisi(7, 30)}; }, 1, false},
      {"ModifierIdentifiant", [] { return int{RessourceModifierIdentifiant(7, "ID")}; }, 1, false},
      {"ModifierLibelleLong", [] { return int{RessourceModifierLibelleLong(7, "L")}; }, 1, false},
      {"MettreAJourDomaineModifie", [&] { return int{RessourceMettreAJourDomaineModifie(7, false, semaines)}; }, 1,
       false},
      {"SupprimerTousLesLiens", [] { return int{RessourceSupprimerTousLesLiens(7)}; }, 1, false},
      {"AjouterUneDisponibilite",
       [&] { return int{RessourceAjouterUneDisponibilite(7, GRDisponibilite, semaines, 0, 1, 2, 3)}; }, RMI_Partielle,
       false, true},
      {"EnleverUneDisponibilite",
       [&] { return int{RessourceEnleverUneDisponibilite(7, GRDisponibilite, semaines, 0, 1, 2, 3)}; }, RMI_Protege,
       false, true},
      {"SupprimerTableau",
       [] {
         return int{RessourceSupprimerTableau({7, 8})};
       },
       1, false},
  };
  for (const TRoutine& routine : routines)
    for (TComportementRoutine comportement :
         {TComportementRoutine::Reussit, TComportementRoutine::Leve, TComportementRoutine::Droits}) {
      SCOPED_TRACE(std::string(routine.Nom) + " " + std::to_string(static_cast<int>(comportement)));
      TRoutinesEssai e;
      e.Service->Comportement = comportement;
      const int echec = routine.Disponibilite ? int{RMI_Erreur} : 0;
      EXPECT_EQ(routine.Appel(), comportement == TComportementRoutine::Reussit ? routine.SiReussit : echec);
      EXPECT_EQ(e.Service->Appels, 1);
      EXPECT_EQ(RefusDroitsInsuffisants(), comportement == TComportementRoutine::Droits && routine.DroitsSignales);
    }
}

// Adding weeks while the follow-up of publication is optional makes no call; removing them does.
TEST(RoutinesServicesRessource, DomaineModifieSansSuiviObligatoire) {
  TRoutinesEssai e;
  SuiviPublicationObligatoire() = [] { return false; };
  EXPECT_FALSE(RessourceMettreAJourDomaineModifie(7, true, TypeDomaine::Intervalle(1, 2)));
  EXPECT_EQ(e.Service->Appels, 0);
  EXPECT_TRUE(RessourceMettreAJourDomaineModifie(7, false, TypeDomaine::Intervalle(1, 2)));
  EXPECT_EQ(e.Service->Appels, 1);
  SuiviPublicationObligatoire() = [] { return true; };
  EXPECT_TRUE(RessourceMettreAJourDomaineModifie(7, true, TypeDomaine::Intervalle(1, 2)));
  EXPECT_EQ(e.Service->Appels, 2);
}

// No resource: no call and true. A failed batch hands its failed numbers to the caller's list.
TEST(RoutinesServicesRessource, SuppressionEnTableau) {
  TRoutinesEssai e;
  std::vector<uint32_t> restees = {1};
  EXPECT_TRUE(RessourceSupprimerTableau({}, &restees));
  EXPECT_EQ(e.Service->Appels, 0);
  e.Service->Echecs = {8};
  EXPECT_FALSE(RessourceSupprimerTableau({7, 8}, &restees));
  EXPECT_EQ(e.Service->Recus, (std::vector<uint32_t>{7, 8}));
  EXPECT_EQ(restees, (std::vector<uint32_t>{1, 8}));
}

// ---- Creations and the teacher, room and group routines ----

// What the doubles of the genre services do, shared: succeed, raise, or refuse for rights; the calls counted and
// each creation a real resource article.
struct TComportementGenres {
  TComportementRoutine Mode = TComportementRoutine::Reussit;
  int Appels = 0;
  uint32_t DernierCree = 0;
  TRef<IResultat> Reponse;  // what the reception changes answer
  void Agir() {
    ++Appels;
    if (Mode == TComportementRoutine::Leve) throw Exception("refus du service");
    if (Mode == TComportementRoutine::Droits)
      throw EResultatAnnulation(TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>().get()));
  }
  void Creer(TBaseXiZK& base, TypeGenreRessource genre, uint32_t& numero) {
    Agir();
    AppelEnTransaction(base, [&] {
      TypeRessource r;
      base.XiRessource->InitialiserArticleDeGenre(r, genre);
      r.Nom = "Créée " + std::to_string(Appels);
      numero = DernierCree = base.XiRessource->CreerArticle(r);
    });
  }
};

class TProfesseurRoutines : public TProfesseurVoisinEssai {
 public:
  TProfesseurRoutines(TBaseXiZK& b, TAppelsVoisins& j, TComportementGenres& c) : TProfesseurVoisinEssai(b, j), C(c) {}
  void Creer(const std::string&, const std::string&, const std::string&, int32_t, uint32_t& n) override {
    C.Creer(B, Professeur, n);
  }
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { C.Agir(); }
  void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override { C.Agir(); }
  void ModifierEmail(uint32_t, const std::string&) override { C.Agir(); }
  void ModifierTelephonePortable(uint32_t, const std::string&) override { C.Agir(); }
  void ModifierTelephonePortableIndicatif(uint32_t, const std::string&) override { C.Agir(); }
  void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override { C.Agir(); }
  TRef<IResultat> ModifierReceptionSMS(uint32_t, bool) override {
    C.Agir();
    return C.Reponse;
  }
  TRef<IResultat> ModifierReceptionEMAIL(uint32_t, bool) override {
    C.Agir();
    return C.Reponse;
  }
  TComportementGenres& C;
};

class TSalleRoutines : public TSalleVoisineEssai {
 public:
  TSalleRoutines(TBaseXiZK& b, TAppelsVoisins& j, TComportementGenres& c) : TSalleVoisineEssai(b, j), C(c) {}
  void Creer(const std::string&, const std::string&, uint32_t, uint32_t& n) override { C.Creer(B, Salle, n); }
  void ModifierSite(uint32_t, uint32_t) override { C.Agir(); }
  TComportementGenres& C;
};

class TTDRoutines : public TTDEssai {
 public:
  TTDRoutines(TBaseXiZK& b, TAppelsVoisins& j, TComportementGenres& c) : TTDEssai(b, j), C(c) {}
  void Creer(const std::string&, const std::string&, TColor, uint32_t, bool, uint32_t, uint32_t& n) override {
    C.Creer(B, TD, n);
  }
  TComportementGenres& C;
};

class TGroupeRoutines : public TRessourceVoisineEssai, public virtual IServiceGroupe {
  KORVO_INTERFACES(TRessourceVoisineEssai, IServiceGroupe)
 public:
  TGroupeRoutines(TBaseXiZK& b, TAppelsVoisins& j, TComportementGenres& c) : TRessourceVoisineEssai(b, j), C(c) {}
  void Creer(const std::string&, const std::string&, uint32_t, TColor, uint32_t& n) override { C.Creer(B, Groupe, n); }
  void AjouterComposante(uint32_t, uint32_t) override { C.Agir(); }
  void SoustraireComposante(uint32_t, uint32_t) override { AppelImprevu("IServiceGroupe.SoustraireComposante"); }
  void TransfererComposante(uint32_t, uint32_t, uint32_t) override {
    AppelImprevu("IServiceGroupe.TransfererComposante");
  }
  TComportementGenres& C;
};

class TOptionRoutines : public TRessourceVoisineEssai, public virtual IServiceOption {
  KORVO_INTERFACES(TRessourceVoisineEssai, IServiceOption)
 public:
  TOptionRoutines(TBaseXiZK& b, TAppelsVoisins& j, TComportementGenres& c) : TRessourceVoisineEssai(b, j), C(c) {}
  void Creer(const std::string&, const std::string&, TColor, uint32_t, uint32_t, uint32_t& n) override {
    C.Creer(B, Option, n);
  }
  TRef<IResultat> CreerPourTableauPartition(const std::string&, const std::string&, TColor, const TTableau&, uint32_t,
                                            TypeOptionOperationTableau, TTableau&) override {
    AppelImprevu("IServiceOption.CreerPourTableauPartition");
  }
  TComportementGenres& C;
};

class TClasseRoutines : public TRessourceVoisineEssai, public virtual IServiceClasse {
  KORVO_INTERFACES(TRessourceVoisineEssai, IServiceClasse)
 public:
  TClasseRoutines(TBaseXiZK& b, TAppelsVoisins& j, TComportementGenres& c) : TRessourceVoisineEssai(b, j), C(c) {}
  void Creer(const std::string&, const std::string&, uint32_t, TColor, uint32_t& n) override {
    C.Creer(B, TypeGenreRessource::Classe, n);
  }
  TRef<IResultat> ModifierLiensSelonEleves(uint32_t, bool) override {
    AppelImprevu("IServiceClasse.ModifierLiensSelonEleves");
  }
  TRef<IResultat> ModifierLiensSelonElevesDuTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceClasse.ModifierLiensSelonElevesDuTableau");
  }
  TRef<IResultat> ModifierMaquetteBulletinDuTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceClasse.ModifierMaquetteBulletinDuTableau");
  }
  TRef<IResultat> ModifierMaquetteReleveDuTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceClasse.ModifierMaquetteReleveDuTableau");
  }
  TComportementGenres& C;
};

struct TRoutinesGenresEssai : TRequetesAvantBase, TBaseServicesEssai {
  TRoutinesGenresEssai() {
    const auto inscrire = [&](const TGUID& guid, IInterface* service) {
      TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceLocal>(guid, service));
      Liste.AjouterProxy(proxy.get());
    };
    inscrire(IServiceProfesseur::IID, static_cast<IServiceProfesseur*>(&Professeurs));
    inscrire(IServiceSalle::IID, static_cast<IServiceSalle*>(&Salles));
    inscrire(IServiceTD::IID, static_cast<IServiceTD*>(&TDs));
    inscrire(IServiceGroupe::IID, static_cast<IServiceGroupe*>(&Groupes));
    inscrire(IServiceOption::IID, static_cast<IServiceOption*>(&Options));
    inscrire(IServiceClasse::IID, static_cast<IServiceClasse*>(&Classes));
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
  }
  ~TRoutinesGenresEssai() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }
  TBaseEnCours EnCours{*Xi};
  TAppelsVoisins J;
  TComportementGenres C;
  TProfesseurRoutines Professeurs{*Xi, J, C};
  TSalleRoutines Salles{*Xi, J, C};
  TTDRoutines TDs{*Xi, J, C};
  TGroupeRoutines Groupes{*Xi, J, C};
  TOptionRoutines Options{*Xi, J, C};
  TClasseRoutines Classes{*Xi, J, C};
};

// Each routine × (succeeds, raises, refused for rights): one call; a creation answers the new number with the cursor
// on it, else 0; a change true, else false; the rights flag is never set by these routines.
TEST(RoutinesServicesRessource, TableDesRoutinesParGenre) {
  std::string texte;
  const std::vector<std::pair<const char*, std::function<int64_t()>>> creations = {
      {"ClasseCreer", [] { return ClasseCreer("C", "Classe", 30, 1); }},
      {"GroupeCreer", [] { return GroupeCreer("G", "Groupe", 20, 1); }},
      {"OptionCreer", [] { return OptionCreer("O", "Option", 1, 4, 12); }},
      {"ProfesseurCreer", [] { return ProfesseurCreer("P", "Nom", "Prénom", 648); }},
      {"SalleCreer", [] { return SalleCreer("S", "Salle", 40); }},
      {"TDCreer", [] { return TDCreer("T", "TD", 1, 4, true, 15); }},
  };
  const std::vector<std::pair<const char*, std::function<int64_t()>>> changements = {
      {"MotDePasse", [] { return ProfesseurModifierMotDePasse(7, TypeMotDePasseChiffre(), true); }},
      {"IdentifiantConnexion",
       [] { return ProfesseurModifierIdentifiantConnexion(7, TypeLoginChiffre::De("identifiant")); }},
      {"Email", [] { return ProfesseurModifierEmail(7, "a@b.fr"); }},
      {"TelephonePortable", [] { return ProfesseurModifierTelephonePortable(7, "0600000000"); }},
      {"TelephonePortableIndicatif", [] { return ProfesseurModifierTelephonePortableIndicatif(7, "+33"); }},
      {"IdentifiantCAS", [] { return ProfesseurModifierIdentifiantCAS(7, TypeLoginChiffre::De("cas")); }},
      {"ReceptionSMS", [&] { return ProfesseurModifierReceptionSMS(7, true, texte); }},
      {"ReceptionEMAIL", [&] { return ProfesseurModifierReceptionEMAIL(7, true, texte); }},
      {"ModifierSite", [] { return SalleModifierSite(7, 2); }},
      {"AjouterComposante", [] { return GroupeAjouterComposante(7, 9); }},
  };
  for (TComportementRoutine comportement :
       {TComportementRoutine::Reussit, TComportementRoutine::Leve, TComportementRoutine::Droits}) {
    const bool reussit = comportement == TComportementRoutine::Reussit;
    for (const auto& [nom, appel] : creations) {
      SCOPED_TRACE(std::string(nom) + " " + std::to_string(static_cast<int>(comportement)));
      TRoutinesGenresEssai e;
      e.C.Mode = comportement;
      const int64_t numero = appel();
      EXPECT_EQ(e.C.Appels, 1);
      EXPECT_EQ(numero, reussit ? e.C.DernierCree : 0);
      if (reussit) {
        EXPECT_NE(numero, 0);
        EXPECT_EQ(e.Xi->XiRessource->Curseur()->NumeroCourant(), numero);
      }
      EXPECT_FALSE(RefusDroitsInsuffisants());
    }
    for (const auto& [nom, appel] : changements) {
      SCOPED_TRACE(std::string(nom) + " " + std::to_string(static_cast<int>(comportement)));
      TRoutinesGenresEssai e;
      e.C.Mode = comportement;
      EXPECT_EQ(appel(), reussit ? 1 : 0);
      EXPECT_EQ(e.C.Appels, 1);
      EXPECT_FALSE(RefusDroitsInsuffisants());
    }
  }
}

// The reception changes: no result or one without failure is true; a refusal answered is false; the result's text
// is handed back either way.
TEST(RoutinesServicesRessource, ReceptionsRenvoientLeTexte) {
  TRoutinesGenresEssai e;
  std::string texte = "ancien";
  EXPECT_TRUE(ProfesseurModifierReceptionSMS(7, true, texte));
  EXPECT_EQ(texte, "");
  e.C.Reponse = TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>().get());
  const std::string attendu = e.C.Reponse->GetTexte();
  ASSERT_FALSE(attendu.empty());
  EXPECT_FALSE(ProfesseurModifierReceptionSMS(7, false, texte));
  EXPECT_EQ(texte, attendu);
  texte.clear();
  EXPECT_FALSE(ProfesseurModifierReceptionEMAIL(7, false, texte));
  EXPECT_EQ(texte, attendu);
  e.C.Reponse = TRef<IResultat>(CreerRef<TResultat>().get());
  EXPECT_TRUE(ProfesseurModifierReceptionEMAIL(7, true, texte));
  EXPECT_EQ(texte, "");
}

}  // namespace
}  // namespace korvo::tests
