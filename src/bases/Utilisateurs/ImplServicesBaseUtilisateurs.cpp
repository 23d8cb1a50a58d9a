#include "bases/Utilisateurs/ImplServicesBaseUtilisateurs.h"

#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "serialisation/Erreur.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

namespace {

[[noreturn]] void Refuser(const TChaineRessource& texte) { throw EResultat(CreerErreur(LireChaine(texte))); }

// A login as its bytes say: a value read from a call's arguments may come without its clear text and index key.
TypeLoginChiffre LoginRecu(const TypeLoginChiffre& login) {
  TypeLoginChiffre recu;
  recu.DepuisOctets(login.FValeurChiffree, login.FModeComparaison);
  return recu;
}

// The work in one transaction of the base: committed when it returns, rolled back when it raises.
template <class F>
void EnTransaction(TBaseXiUTI* base, F travail) {
  TRef<ITransactionBase> transaction = base->CreerTransaction(false);
  try {
    travail();
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  transaction->Commit();
}

// Reads the article, lets the change act on a copy and writes it back when it changed.
template <class T, class X, class F>
void Changer(TBaseXiUTI* base, X* table, uint32_t numero, F changement) {
  EnTransaction(base, [&] {
    T article;
    table->LireArticleExistant(numero, article);
    T avant = article;
    changement(article);
    if (!(article == avant)) table->Modifier(numero, article);
  });
}

class TServiceBaseUTI : public TObjetInterfacable {
  KORVO_CLASSE(TServiceBaseUTI, TObjetInterfacable)
 public:
  explicit TServiceBaseUTI(TBaseXiUTI* base) : TObjetInterfacable(true), FBase(base) {}

 protected:
  void SupprimerAffectations(const std::vector<uint32_t>& affectations) {
    for (uint32_t a : affectations) FBase->Affectations()->Supprimer(a);
  }
  TBaseXiUTI* FBase;
};

// ---- Users ----

class TServiceUtilisateur : public TServiceBaseUTI, public virtual IServiceUtilisateur {
  KORVO_CLASSE(TServiceUtilisateur, TServiceBaseUTI)
  KORVO_INTERFACES(TServiceBaseUTI, IServiceUtilisateur)
 public:
  using TServiceBaseUTI::TServiceBaseUTI;

  void Creer(const std::string& ACivilite, const std::string& ANom, const std::string& APrenom,
             const TypeLoginChiffre& ALoginRecu, TypeGenreUtilisateur AGenre, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    const TypeLoginChiffre ALogin = LoginRecu(ALoginRecu);
    TXiUtilisateur* table = FBase->Utilisateurs();
    if (AGenre == GU_SuperUtilisateur && table->PremierDeGenre(GU_SuperUtilisateur) != 0)
      Refuser(ServicesUTI_RS_DoublonGenre);
    VerifierLogin(ALogin, 0);
    VerifierNomPrenom(ANom, APrenom, 0);
    TypeUtilisateur utilisateur;
    table->InitialiserArticle(utilisateur);
    utilisateur.Civilite = ACivilite;
    utilisateur.Nom = ANom;
    utilisateur.Prenom = APrenom;
    utilisateur.LoginUtilisateur = ALogin;
    utilisateur.GenreUtilisateur = AGenre;
    uint32_t numero = 0;
    EnTransaction(FBase, [&] { numero = table->Creer(utilisateur); });
    ANumeroCree = numero;
  }
  void ModifierCivilite(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.Civilite = v; });
  }
  void ModifierNom(uint32_t n, const std::string& v) override {
    VerifierNomPrenom(v, Lire(n).Prenom, n);
    Changer(n, [&](TypeUtilisateur& u) { u.Nom = v; });
  }
  void ModifierPrenom(uint32_t n, const std::string& v) override {
    VerifierNomPrenom(Lire(n).Nom, v, n);
    Changer(n, [&](TypeUtilisateur& u) { u.Prenom = v; });
  }
  void ModifierLogin(uint32_t n, const TypeLoginChiffre& loginRecu) override {
    const TypeLoginChiffre login = LoginRecu(loginRecu);
    Lire(n);
    VerifierLogin(login, n);
    Changer(n, [&](TypeUtilisateur& u) {
      if (!(u.LoginUtilisateur.ValeurEnClair() == login.ValeurEnClair() &&
            u.LoginUtilisateur.ModeComparaison() == login.ModeComparaison()))
        u.LoginUtilisateur = login;
    });
  }
  void ModifierMotDePasse(uint32_t n, const TypeMotDePasseChiffre& motDePasse) override {
    Lire(n);
    if (!motDePasse.FormeValide()) Refuser(ServicesUTI_RS_MotDePasseIlisible);
    TypeMotDePasseChiffre verificateur;
    try {
      verificateur = motDePasse.VersVerificateur();
    } catch (const Exception&) {
      Refuser(ServicesUTI_RS_MotDePasseIlisible);
    }
    Changer(n, [&](TypeUtilisateur& u) { u.MotDePasse = verificateur; });
  }
  void ModifierAdminPotentiel(uint32_t n, bool v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.AdminPotentiel = v; });
  }
  void ModifierMDPModifiable(uint32_t n, bool v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.MDPModifiable = v; });
  }
  void ModifierEmail(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.Email = v; });
  }
  void ModifierTelephoneFixe(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.NumTelephoneFixe = v; });
  }
  void ModifierTelephonePortable(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.NumTelephonePortable = v; });
  }
  void ModifierIdentifiantLDAP(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.IdentifiantLDAP = v; });
  }
  void ModifierIdentifiantCAS(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeUtilisateur& u) { u.IdentifiantCAS = v; });
  }
  void Supprimer(uint32_t n) override {
    Lire(n);
    EnTransaction(FBase, [&] {
      SupprimerAffectations(FBase->Affectations()->AffectationsDeLUtilisateur(n));
      FBase->Utilisateurs()->Supprimer(n);
    });
  }

 private:
  TypeUtilisateur Lire(uint32_t n) {
    TypeUtilisateur u;
    FBase->Utilisateurs()->LireArticleExistant(n, u);
    return u;
  }
  template <class F>
  void Changer(uint32_t n, F changement) {
    korvo::Changer<TypeUtilisateur>(FBase, FBase->Utilisateurs(), n, changement);
  }
  void VerifierLogin(const TypeLoginChiffre& login, uint32_t soi) {
    if (login.EstVide()) return;
    const uint32_t autre =
        FBase->Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De(login.ValeurEnClair(), kModeIndexLogin));
    if (autre != 0 && autre != soi) Refuser(ServicesUTI_RS_DoublonLogin);
  }
  void VerifierNomPrenom(const std::string& nom, const std::string& prenom, uint32_t soi) {
    const uint32_t autre = FBase->Utilisateurs()->NumeroDeNomPrenom(nom, prenom);
    if (autre != 0 && autre != soi) Refuser(ServicesUTI_RS_DoublonNomPrenom);
  }
};

// ---- Groups ----

class TServiceGroupeUtilisateurs : public TServiceBaseUTI, public virtual IServiceGroupeUtilisateurs {
  KORVO_CLASSE(TServiceGroupeUtilisateurs, TServiceBaseUTI)
  KORVO_INTERFACES(TServiceBaseUTI, IServiceGroupeUtilisateurs)
 public:
  using TServiceBaseUTI::TServiceBaseUTI;

  void Creer(TypeGenreAutorisation AAutorisation, const std::string& ANom,
             const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
             const TypeDroitsGenreClientMetier& ADroits, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    VerifierNom(ANom, 0);
    VerifierAutorisation(AAutorisation, 0);
    TypeGroupeUtilisateurs groupe;
    FBase->Groupes()->InitialiserArticle(groupe);
    groupe.Nom = ANom;
    groupe.Autorisations = AAutorisation;
    groupe.ConnexionAutorisee = AConnexionAutorisee;
    groupe.Droits = ADroits;
    uint32_t numero = 0;
    EnTransaction(FBase, [&] { numero = FBase->Groupes()->Creer(groupe); });
    ANumeroCree = numero;
  }
  void ModifierAutorisation(uint32_t n, TypeGenreAutorisation a) override {
    Lire(n);
    VerifierAutorisation(a, n);
    Changer(n, [&](TypeGroupeUtilisateurs& g) { g.Autorisations = a; });
  }
  void ModifierNom(uint32_t n, const std::string& nom) override {
    Lire(n);
    VerifierNom(nom, n);
    Changer(n, [&](TypeGroupeUtilisateurs& g) { g.Nom = nom; });
  }
  void ModifierDroits(uint32_t n, TypeGenreClientMetier genre, const std::vector<uint8_t>& droits) override {
    Changer(n, [&](TypeGroupeUtilisateurs& g) { g.Droits[genre] = droits; });
  }
  void ModifierConnexionAutorisee(uint32_t n, TypeGenreClientMetier genre, bool autorisee) override {
    Changer(n, [&](TypeGroupeUtilisateurs& g) { g.ConnexionAutorisee[genre] = autorisee; });
  }
  void ModifierOptionsDeconnexionAutomatique(uint32_t n, bool active, uint32_t delai) override {
    Changer(n, [&](TypeGroupeUtilisateurs& g) {
      g.DeconnexionAuto = active;
      g.DelaiDeconnexion = delai;
    });
  }
  void Supprimer(uint32_t n) override {
    Lire(n);
    EnTransaction(FBase, [&] {
      SupprimerAffectations(FBase->Affectations()->AffectationsDuGroupe(n));
      FBase->Groupes()->Supprimer(n);
    });
  }

 private:
  TypeGroupeUtilisateurs Lire(uint32_t n) {
    TypeGroupeUtilisateurs g;
    FBase->Groupes()->LireArticleExistant(n, g);
    return g;
  }
  template <class F>
  void Changer(uint32_t n, F changement) {
    korvo::Changer<TypeGroupeUtilisateurs>(FBase, FBase->Groupes(), n, changement);
  }
  void VerifierNom(const std::string& nom, uint32_t soi) {
    const uint32_t autre = FBase->Groupes()->NumeroDeNom(nom);
    if (autre != 0 && autre != soi) Refuser(ServicesUTI_RS_DoublonNomGroupe);
  }
  void VerifierAutorisation(TypeGenreAutorisation autorisation, uint32_t soi) {
    if (autorisation != GA_Admin) return;
    for (uint32_t autre : FBase->Groupes()->IndexAutorisation->ChercherNumeros(Sonde(GA_Admin)).Items())
      if (autre != soi) Refuser(ServicesUTI_RS_DoublonGenreAdmin);
  }
  static TypeGroupeUtilisateurs Sonde(TypeGenreAutorisation autorisation) {
    TypeGroupeUtilisateurs g;
    g.Autorisations = autorisation;
    return g;
  }
};

// ---- Data servers ----

class TServiceServeurDonnees : public TServiceBaseUTI, public virtual IServiceServeurDonnees {
  KORVO_CLASSE(TServiceServeurDonnees, TServiceBaseUTI)
  KORVO_INTERFACES(TServiceBaseUTI, IServiceServeurDonnees)
 public:
  using TServiceBaseUTI::TServiceBaseUTI;

  void Creer(const std::string& ANomSysteme, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TXiServeurDonnees* table = FBase->ServeursDonnees();
    if (table->EstMonoServeur() && table->Nombre() > 0) Refuser(ServicesUTI_RS_CreationMonoServeur);
    VerifierNomSysteme(ANomSysteme, 0);
    TypeServeurDonnees serveur;
    table->InitialiserArticle(serveur);
    serveur.NomSysteme = ANomSysteme;
    uint32_t numero = 0;
    EnTransaction(FBase, [&] { numero = table->Creer(serveur); });
    ANumeroCree = numero;
  }
  void ModifierNomSysteme(uint32_t n, const std::string& v) override {
    const TypeServeurDonnees serveur = Lire(n);
    if (serveur.NomSysteme == v) return;
    if (EstServeurUnique(n)) Refuser(ServicesUTI_RS_ModificationMonoServeur);
    VerifierNomSysteme(v, n);
    Changer(n, [&](TypeServeurDonnees& s) { s.NomSysteme = v; });
  }
  void ModifierNomPublie(uint32_t n, const std::string& v) override {
    Lire(n);
    const uint32_t autre = FBase->ServeursDonnees()->NumeroDeNomPublie(v);
    if (autre != 0 && autre != n) Refuser(ServicesUTI_RS_DoublonNomPublie);
    Changer(n, [&](TypeServeurDonnees& s) { s.NomPublie = v; });
  }
  void ModifierNomBaseAssociee(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.FichierBase = v; });
  }
  void ModifierAdresseIpEcoute(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdresseIPEcoute = v; });
  }
  void ModifierPortTcpEcoute(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpEcoute = v; });
  }
  void ModifierAdresseIpEcouteAdmin(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdresseIPEcouteAdmin = v; });
  }
  void ModifierPortTcpEcouteAdmin(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpAdmin = v; });
  }
  void ModifierAdressesIpLocales(uint32_t n, const std::vector<std::string>& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdressesIPLocale = v; });
  }
  void ModifierNomMachineLocale(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.NomMachineLocal = v; });
  }
  void ModifierAdressePublique(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdressePublique = v; });
  }
  void ModifierPortTcpPublic(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpPublic = v; });
  }
  void SupprimerAssociationPosteHote(uint32_t n) override {
    const TypeServeurDonnees serveur = Lire(n);
    if (serveur.Etat == ES_EnService) Refuser(ServicesUTI_RS_PosteHoteEnService);
    if (serveur.Etat == ES_Lance) Refuser(ServicesUTI_RS_PosteHoteLance);
    Changer(n, [&](TypeServeurDonnees& s) { s.ParametresPublication.NomMachineLocal.clear(); });
  }
  void Supprimer(uint32_t n) override {
    Lire(n);
    if (EstServeurUnique(n)) Refuser(ServicesUTI_RS_SuppressionMonoServeur);
    EnTransaction(FBase, [&] {
      SupprimerAffectations(FBase->Affectations()->AffectationsDuServeur(n));
      for (uint32_t s : FBase->ServeursSecondaires()->ServeursDuServeurDonnees(n))
        FBase->ServeursSecondaires()->Supprimer(s);
      FBase->ServeursDonnees()->Supprimer(n);
    });
  }

 private:
  TypeServeurDonnees Lire(uint32_t n) {
    TypeServeurDonnees s;
    FBase->ServeursDonnees()->LireArticleExistant(n, s);
    return s;
  }
  template <class F>
  void Changer(uint32_t n, F changement) {
    korvo::Changer<TypeServeurDonnees>(FBase, FBase->ServeursDonnees(), n, changement);
  }
  bool EstServeurUnique(uint32_t n) const {
    return FBase->ServeursDonnees()->EstMonoServeur() && FBase->ServeursDonnees()->NumeroServeurNonSupprimable() == n;
  }
  void VerifierNomSysteme(const std::string& nom, uint32_t soi) {
    const uint32_t autre = FBase->ServeursDonnees()->NumeroDeNomSysteme(nom);
    if (autre != 0 && autre != soi) Refuser(ServicesUTI_RS_DoublonNomSysteme);
  }
};

// ---- Secondary servers ----

class TServiceServeurSecondaire : public TServiceBaseUTI, public virtual IServiceServeurSecondaire {
  KORVO_CLASSE(TServiceServeurSecondaire, TServiceBaseUTI)
  KORVO_INTERFACES(TServiceBaseUTI, IServiceServeurSecondaire)
 public:
  using TServiceBaseUTI::TServiceBaseUTI;

  void Creer(uint32_t ANumeroServeurDonnees, TypeGenreServeurSecondaire AGenre, const std::string& ANomPublie,
             const std::string& ARacine, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    VerifierNom(ANumeroServeurDonnees, AGenre, ANomPublie, 0);
    TypeServeurSecondaire serveur;
    FBase->ServeursSecondaires()->InitialiserArticle(serveur);
    serveur.NumeroServeurDonnees = ANumeroServeurDonnees;
    serveur.Genre = AGenre;
    serveur.NomPublie = ANomPublie;
    serveur.ParametresPublication.Racine = ARacine;
    uint32_t numero = 0;
    EnTransaction(FBase, [&] { numero = FBase->ServeursSecondaires()->Creer(serveur); });
    ANumeroCree = numero;
  }
  void ModifierNomPublie(uint32_t n, const std::string& v) override {
    const TypeServeurSecondaire serveur = Lire(n);
    VerifierNom(serveur.NumeroServeurDonnees, serveur.Genre, v, n);
    Changer(n, [&](TypeServeurSecondaire& s) { s.NomPublie = v; });
  }
  void ModifierAdresseIpEcouteDonnees(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdresseIPEcoute = v; });
  }
  void ModifierPortTcpEcouteDonnees(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurSecondaire& s) { s.ParametresPublication.PortTcpEcoute = v; });
  }
  void ModifierNomMachineLocaleDonnees(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurSecondaire& s) { s.ParametresPublication.NomMachineLocal = v; });
  }
  void ModifierUrlPubliqueDonnees(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdressePublique = v; });
  }
  void ModifierRacine(uint32_t n, const std::string& v) override {
    Changer(n, [&](TypeServeurSecondaire& s) { s.ParametresPublication.Racine = v; });
  }
  void ModifierChiffre(uint32_t n, bool v) override {
    Changer(n, [&](TypeServeurSecondaire& s) { s.ParametresPublication.Chiffre = v; });
  }
  void ModifierAdressesIpLocalesDonnees(uint32_t n, const std::vector<std::string>& v) override {
    Changer(n, [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdressesIPLocale = v; });
  }
  void Supprimer(uint32_t n) override {
    Lire(n);
    EnTransaction(FBase, [&] { FBase->ServeursSecondaires()->Supprimer(n); });
  }

 private:
  TypeServeurSecondaire Lire(uint32_t n) {
    TypeServeurSecondaire s;
    FBase->ServeursSecondaires()->LireArticleExistant(n, s);
    return s;
  }
  template <class F>
  void Changer(uint32_t n, F changement) {
    korvo::Changer<TypeServeurSecondaire>(FBase, FBase->ServeursSecondaires(), n, changement);
  }
  void VerifierNom(uint32_t serveurDonnees, TypeGenreServeurSecondaire genre, const std::string& nom, uint32_t soi) {
    if (nom.empty()) return;
    const uint32_t autre = FBase->ServeursSecondaires()->NumeroDeNom(serveurDonnees, genre, nom);
    if (autre != 0 && autre != soi) Refuser(ServicesUTI_RS_DoublonNomPublie);
  }
};

// ---- Assignments ----

class TServiceAffectationUtilisateur : public TServiceBaseUTI, public virtual IServiceAffectationUtilisateur {
  KORVO_CLASSE(TServiceAffectationUtilisateur, TServiceBaseUTI)
  KORVO_INTERFACES(TServiceBaseUTI, IServiceAffectationUtilisateur)
 public:
  using TServiceBaseUTI::TServiceBaseUTI;

  void Creer(uint32_t ANumeroServeurDonnees, uint32_t ANumeroUtilisateur, uint32_t ANumeroGroupe,
             uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    if (FBase->Affectations()->AffectationDe(ANumeroUtilisateur, ANumeroServeurDonnees) != 0)
      Refuser(ServicesUTI_RS_DoublonAffectation);
    TypeAffectationUtilisateur affectation;
    affectation.NumeroServeurDonnees = ANumeroServeurDonnees;
    affectation.NumeroUtilisateur = ANumeroUtilisateur;
    affectation.NumeroGroupeUtilisateurs = ANumeroGroupe;
    uint32_t numero = 0;
    EnTransaction(FBase, [&] { numero = FBase->Affectations()->Creer(affectation); });
    ANumeroCree = numero;
  }
  void ModifierGroupe(uint32_t n, uint32_t groupe) override {
    korvo::Changer<TypeAffectationUtilisateur>(
        FBase, FBase->Affectations(), n, [&](TypeAffectationUtilisateur& a) { a.NumeroGroupeUtilisateurs = groupe; });
  }
  void Supprimer(uint32_t n) override {
    TypeAffectationUtilisateur a;
    FBase->Affectations()->LireArticleExistant(n, a);
    EnTransaction(FBase, [&] { FBase->Affectations()->Supprimer(n); });
  }
};

template <class I, class S>
void Inscrire(TBaseXiUTI* base, TListeProxiesServicesInvocables* liste) {
  TRef<IInterface> service(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(korvo::Creer<S>(base).release())));
  TRef<IProxyServiceInvocable> proxy(korvo::CreerRef<TProxyServiceInvocableGenerique<I>>(service.get(), false, 16));
  liste->AjouterProxy(proxy.get());
}

}  // namespace

void InscrireServicesBaseUtilisateurs(TBaseXiUTI* base, TListeProxiesServicesInvocables* liste) {
  DeclarerParametresNumerosBaseUtilisateurs(base);
  Inscrire<IServiceUtilisateur, TServiceUtilisateur>(base, liste);
  Inscrire<IServiceGroupeUtilisateurs, TServiceGroupeUtilisateurs>(base, liste);
  Inscrire<IServiceServeurDonnees, TServiceServeurDonnees>(base, liste);
  Inscrire<IServiceServeurSecondaire, TServiceServeurSecondaire>(base, liste);
  Inscrire<IServiceAffectationUtilisateur, TServiceAffectationUtilisateur>(base, liste);
}

}  // namespace korvo
