// The list of loaded bases: ranks, creation through an instanciator, events and subscribers, the current
// base, publication; the displayed base (reading, saving, save-as, copies, confirmed closing).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/NomBaseCourante.h"
#include "ResultatsEssai.h"
#include "TablesEssai.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/GestionnaireNetBaseAffichee.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class TInstanciateurCompteurs : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurCompteurs, TCustomInstanciateurBase)
 public:
  using TCustomInstanciateurBase::TCustomInstanciateurBase;
  void InitialiserBaseCreee(TNetBase*) override { ++Initialisations; }
  void FermetureBase(TNetBase*, bool parametres) override { Fermetures.push_back(parametres); }
  std::vector<TypeModeOuvertureFichier> GetModesOuvertureFichier() override { return Modes; }
  TRef<IInterlocuteurPublication> GetInterlocuteurPublication() override { return Interlocuteur; }
  int32_t Initialisations = 0;
  std::vector<bool> Fermetures;
  std::vector<TypeModeOuvertureFichier> Modes{GOF_LectureEcriture};
  TRef<IInterlocuteurPublication> Interlocuteur;
  bool Ecoles = false;  // bases of classes and pupils instead of counters

 protected:
  TProprio<TNetBase> CreerNetBase(int32_t) override {
    if (Ecoles) return TProprio<TNetBase>(korvo::Creer<TBaseEcole>());
    return TProprio<TNetBase>(korvo::Creer<TBaseCompteurs>());
  }
};

class TInterlocuteurPublicationEssai : public TObjetInterfacable, public virtual IInterlocuteurPublication {
  KORVO_CLASSE(TInterlocuteurPublicationEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInterlocuteurPublication)
 public:
  TInterlocuteurPublicationEssai() : TObjetInterfacable(true) {}
  void InscrireListeProxies(TListeProxiesServicesInvocables*) override { ++Inscriptions; }
  void SetContexteSerialisation(IContexteSerialisation* contexte) override { Contexte = contexte; }
  int32_t Inscriptions = 0;
  IContexteSerialisation* Contexte = nullptr;
};

// Answers every message with the queued results (yes when none), keeping the texts.
class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TMessagesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TMessagesEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string&, uint8_t, TypeBoutonsMessage, TObjet*,
                          bool, bool) override {
    Messages.push_back(message);
    if (Reponses.empty()) return mrYes;
    int32_t r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  int32_t AfficherMessageAvecDelai(const std::string&, const std::string&, int32_t, uint8_t, TypeBoutonsMessage,
                                   bool) override {
    return 0;
  }
  bool EstActif() override { return true; }
  std::vector<std::string> Messages;
  std::vector<int32_t> Reponses;
};

std::string TexteExceptionListe(const std::function<void()>& f) {
  try {
    f();
  } catch (const EResultat& e) {
    return e.Resultat() ? e.Resultat()->GetTexte() : e.Message();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(pas d'exception)";
}

// A registered list with the counters' instanciator, and a message handler.
class ListeBases : public ::testing::Test {
 protected:
  ListeBases() {
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
    pile = TRef<TPileGestionMessageSimple>(
        korvo::CreerRef<TPileGestionMessageSimple>(static_cast<IGestionMessageSimple*>(messages.get())));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       static_cast<IPileGestionMessageSimple*>(pile.get()));
  }
  ~ListeBases() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    liste->DechargerToutesLesBases();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  }
  // A base file of the counters holding the values in "UN".
  std::string FichierBase(const std::string& nom, std::vector<int32_t> valeurs) {
    std::string chemin = (dossier / nom).string();
    TBaseCompteurs base;
    base.Un->Valeurs = std::move(valeurs);
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
    return chemin;
  }
  TBaseCompteurs* Affichee(int32_t rang = 0) { return static_cast<TBaseCompteurs*>(liste->NetBaseDuRang(rang)); }

  DossierTemporaire dossier;
  TRef<TInstanciateurCompteurs> instanciateur = korvo::CreerRef<TInstanciateurCompteurs>(true);
  TRef<TListeNetBases> liste = korvo::CreerRef<TListeNetBases>(4, instanciateur.get());
  TRef<TMessagesEssai> messages = korvo::CreerRef<TMessagesEssai>();
  TRef<TPileGestionMessageSimple> pile;
};

TEST_F(ListeBases, RangsCreationEtLiberation) {
  EXPECT_EQ(liste->PremierRangLibre(), 0);
  std::vector<std::pair<TypeEvenementListeBase, int32_t>> evenements;
  TAbonneurEvenementListeNetBase tous(liste.get(), -1, [&](TypeEvenementListeBase e, const TEntreeListeNetBases& x) {
    evenements.emplace_back(e, x.Rang);
  });
  TNetBase* b0 = liste->CreerNetBaseAuRang(0);
  TNetBase* b1 = liste->CreerNetBaseAuRang(1);
  ASSERT_TRUE(b0 && b1);
  EXPECT_EQ(instanciateur->Initialisations, 2);
  EXPECT_EQ(b0->GetPersonnalisation(), static_cast<IPersonnalisationNetBase*>(instanciateur.get()));
  EXPECT_EQ(liste->PremierRangLibre(), 2);
  EXPECT_EQ(liste->NetBaseDuRang(1), b1);
  EXPECT_EQ(liste->NetBaseDuRang(7), nullptr);
  EXPECT_THROW(liste->CreerNetBaseAuRang(1), Exception);
  EXPECT_THROW(liste->CreerNetBaseAuRang(4), Exception);
  EXPECT_FALSE(liste->BaseDuRangUtilisable(0));  // created, not read
  EXPECT_FALSE(liste->BaseDuRangModifiee(0));
  b0->SetModifiee(true);
  EXPECT_TRUE(liste->BaseDuRangModifiee(0));
  EXPECT_FALSE(liste->BaseDuRangModifiee(3));
  liste->LibererNetBaseDuRang(0);
  EXPECT_EQ(liste->NetBaseDuRang(0), nullptr);
  EXPECT_EQ(liste->PremierRangLibre(), 0);
  TProprio<TNetBase> manuelle(korvo::Creer<TBaseCompteurs>());
  liste->AjouterNetBaseAuRang(0, std::move(manuelle), nullptr);
  for (int32_t r = 2; r < 4; ++r) liste->CreerNetBaseAuRang(r);
  EXPECT_EQ(liste->PremierRangLibre(), 4);  // full: the number of ranks
  liste->DechargerToutesLesBases();
  using P = std::pair<TypeEvenementListeBase, int32_t>;
  EXPECT_EQ(evenements, (std::vector<P>{{ELB_AjoutCreation, 0},
                                        {ELB_AjoutCreation, 1},
                                        {ELB_Suppression, 0},
                                        {ELB_AjoutManuel, 0},
                                        {ELB_AjoutCreation, 2},
                                        {ELB_AjoutCreation, 3},
                                        {ELB_Suppression, 3},
                                        {ELB_Suppression, 2},
                                        {ELB_Suppression, 1},
                                        {ELB_Suppression, 0}}));
}

class TBaseXiRang : public TBaseXi {
  KORVO_CLASSE(TBaseXiRang, TBaseXi)
 public:
  TBaseXiRang() : TBaseXi("Rang") {}

 protected:
  void CreerTables() override {}
};

class TInstanciateurAvecBaseXi : public TInstanciateurCompteurs {
  KORVO_CLASSE(TInstanciateurAvecBaseXi, TInstanciateurCompteurs)
 protected:
  std::unique_ptr<TBaseXi> CreerBaseXi(int32_t) override {
    return std::unique_ptr<TBaseXi>(korvo::Creer<TBaseXiRang>());
  }
};

TBaseXi* GBasesParRang[4] = {};
TBaseXi* GBaseRang1 = nullptr;

class TMajBasesEssai : public TMajGlobalesTablesXi {
  KORVO_CLASSE(TMajBasesEssai, TMajGlobalesTablesXi)
 protected:
  void Declarer() override {
    AjouterGlobale(cTableau, GBasesParRang);
    AjouterGlobale(1, &GBaseRang1);
  }
};

TEST_F(ListeBases, GlobalesDesBasesSuiventChargementsEtDechargements) {
  auto avecXi = korvo::CreerRef<TInstanciateurAvecBaseXi>();
  liste->CreerNetBaseAuRang(0, avecXi.get());
  liste->AjouterMajGlobales(korvo::Creer<TMajBasesEssai>().release());
  EXPECT_EQ(GBasesParRang[0], liste->BaseXiDuRang(0));  // a base already loaded is declared at once
  ASSERT_NE(GBasesParRang[0], nullptr);
  liste->CreerNetBaseAuRang(1, avecXi.get());
  EXPECT_EQ(GBaseRang1, liste->BaseXiDuRang(1));
  EXPECT_EQ(GBasesParRang[1], liste->BaseXiDuRang(1));
  liste->LibererNetBaseDuRang(1);
  EXPECT_EQ(GBaseRang1, nullptr);
  EXPECT_EQ(GBasesParRang[1], nullptr);
  liste->DechargerToutesLesBases();
  EXPECT_EQ(GBasesParRang[0], nullptr);
}

TEST_F(ListeBases, AbonneDUnRangSuitLesEvenementsDeSaBase) {
  const std::string chemin = FichierBase("Rang.zek", {1, 2});
  std::vector<TypeEvenementNetBase> vus0, vus1;
  auto abonne0 = std::make_unique<TAbonneurEvenementListeNetBase>(
      liste.get(), 0, nullptr, [&](TNetBase*, TypeEvenementNetBase e) { vus0.push_back(e); });
  TAbonneurEvenementListeNetBase abonne1(liste.get(), 1, nullptr,
                                         [&](TNetBase*, TypeEvenementNetBase e) { vus1.push_back(e); });
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  EXPECT_NE(std::find(vus0.begin(), vus0.end(), evt_FinLectureBase), vus0.end());
  EXPECT_TRUE(vus1.empty());
  EXPECT_TRUE(liste->BaseDuRangUtilisable(0));
  EXPECT_TRUE(BaseDuRangUtilisable(0));
  // Destroying the subscriber unsubscribes it from the base.
  abonne0.reset();
  const size_t avant = vus0.size();
  EXPECT_TRUE(SansErreur(Affichee()->Ecrire()));
  EXPECT_EQ(vus0.size(), avant);
}

TEST_F(ListeBases, FichiersDesUtilisateursDeLaBaseCourante) {
  const std::string chemin = FichierBase("Lycee.zek", {1});
  ASSERT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  const fs::path utilisateurs = dossier / "Lycee" / "UTILISATEURS";
  EXPECT_EQ(NetBaseCourante()->CheminFichierUtilisateur(0x1A2B, 4), (utilisateurs / "00_00001A2B_04.util").string());
  EXPECT_EQ(NetBaseCourante()->CheminFichierUtilisateur(7, 4, true), (utilisateurs / "00_00000007_04.imp").string());
  // A file of the older name alone is read where it is: asking the path neither renames nor moves it; once the
  // file of the new name exists, that one is answered.
  fs::create_directories(utilisateurs);
  std::ofstream(utilisateurs / "00_00000009.util") << "reglages";
  EXPECT_EQ(NetBaseCourante()->CheminFichierUtilisateur(9, 2), (utilisateurs / "00_00000009.util").string());
  EXPECT_TRUE(fs::exists(utilisateurs / "00_00000009.util"));
  EXPECT_FALSE(fs::exists(utilisateurs / "00_00000009_02.util"));
  std::ofstream(utilisateurs / "00_00000009_02.util") << "nouveaux";
  EXPECT_EQ(NetBaseCourante()->CheminFichierUtilisateur(9, 2), (utilisateurs / "00_00000009_02.util").string());
  EXPECT_TRUE(fs::exists(utilisateurs / "00_00000009.util"));
  TBaseCompteurs sansFichier;
  EXPECT_EQ(sansFichier.CheminFichierUtilisateur(1, 4), "");
}

TEST_F(ListeBases, BaseCouranteEtNomsParRang) {
  const std::string chemin = FichierBase("Courante.zek", {5});
  EXPECT_EQ(NetBaseCourante(), nullptr);
  EXPECT_EQ(liste->NomFichierBaseDuRang(0), "");
  ASSERT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  EXPECT_EQ(NetBaseCourante(), liste->NetBaseDuRang(0));
  EXPECT_EQ(liste->NomFichierBaseDuRang(0), "Courante.zek");
  EXPECT_EQ(liste->RepertoireBaseDuRang(0), dossier.Chemin().string());
  SetRangBaseCourante(1);
  EXPECT_EQ(NetBaseCourante(), nullptr);
  SetRangBaseCourante(0);
  // The name of the base of unqualified lookups and its stack are the foundation's.
  AffecterNomBaseCourante("A");
  EmpilerNomBaseCourante();
  AffecterNomBaseCourante("B");
  DepilerNomBaseCourante();
  EXPECT_EQ(NomBaseCourante(), "A");
}

TEST_F(ListeBases, PublicationDUneSeuleBase) {
  auto interlocuteur = korvo::CreerRef<TInterlocuteurPublicationEssai>();
  instanciateur->Interlocuteur = TRef<IInterlocuteurPublication>(interlocuteur.get());
  TNetBase* a = liste->CreerNetBaseAuRang(0);
  TNetBase* b = liste->CreerNetBaseAuRang(1);
  instanciateur->PublierBase(a);
  instanciateur->PublierBase(a);  // already published: nothing
  EXPECT_EQ(interlocuteur->Inscriptions, 1);
  // The base's own serialisation context, which stands for it.
  EXPECT_EQ(interlocuteur->Contexte, a->GetContexteSerialisation().get());
  EXPECT_EQ(NetBaseDuContexte(interlocuteur->Contexte), a);
  EXPECT_EQ(liste->NetBaseEnService(), a);
  EXPECT_EQ(TexteExceptionListe([&] { instanciateur->PublierBase(b); }), "Impossible de publier deux bases");
  // Closing the published base unpublishes it.
  a->FermerBase(false);
  EXPECT_EQ(instanciateur->Fermetures, (std::vector<bool>{false}));
  EXPECT_EQ(instanciateur->GetBasePubliee(), nullptr);
  EXPECT_EQ(interlocuteur->Contexte, nullptr);
  instanciateur->PublierBase(b);
  liste->LibererNetBaseDuRang(1);  // a freed base unpublishes as it goes
  EXPECT_EQ(instanciateur->GetBasePubliee(), nullptr);
}

TEST_F(ListeBases, OuvrirBaseAfficheeRepond0Ou1) {
  const std::string bonne = FichierBase("Bonne.zek", {1, 2, 3});
  EXPECT_EQ(OuvrirBaseAffichee((dossier / "Absente.zek").string(), 0, {}, OLB_Silencieux), 1);
  EXPECT_EQ(liste->NetBaseDuRang(0), nullptr);  // the failed reading freed the rank
  {
    std::ofstream f(dossier / "Invalide.zek", std::ios::binary);
    f << "pas une base";
  }
  EXPECT_EQ(OuvrirBaseAffichee((dossier / "Invalide.zek").string(), 0), 1);
  ASSERT_FALSE(messages->Messages.empty());  // shown when not silent
  EXPECT_EQ(OuvrirBaseAffichee(bonne, 0), 0);
  EXPECT_EQ(Affichee()->Un->Valeurs, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(Affichee()->EstDansEtat(ENB_FichierVerrouille));
}

// A block that leaves articles out of the file makes a save fail with its message, although the rest is written;
// reading that file back succeeds and journals what was left out.
TEST_F(ListeBases, EnregistrementIncompletEchoueEtLectureIncompleteJournalisee) {
  instanciateur->Ecoles = true;
  const std::string chemin = (dossier / "Ecole.zek").string();
  {
    TBaseEcole base;
    base.Classes->Creer(TClasseEcole{0, "6A"});
    ASSERT_TRUE(SansErreur(base.Creer(chemin)));
  }
  ASSERT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  static_cast<TBaseEcole*>(liste->NetBaseDuRang(0))->Classes->Creer(TClasseEcole{0, "!"});  // refused on file
  TGestionnaireNetBaseAffichee gestionnaire(liste.get(), 0);
  EXPECT_FALSE(gestionnaire.Enregistrer());
  EXPECT_NE(gestionnaire.DernierMessage().find("nom refusé"), std::string::npos);
  ASSERT_FALSE(messages->Messages.empty());
  EXPECT_EQ(messages->Messages.back(), gestionnaire.DernierMessage());
  EXPECT_FALSE(gestionnaire.EnregistrerBaseSousForce((dossier / "Sous.zek").string()));
  EXPECT_NE(gestionnaire.DernierMessage().find("nom refusé"), std::string::npos);

  TProprio<TJournauxEssai> journaux = korvo::CreerProprio<TJournauxEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                     static_cast<IJournauxEvenements*>(journaux.get()));
  gestionnaire.FermerBaseElementaire();
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  EXPECT_EQ(static_cast<TBaseEcole*>(liste->NetBaseDuRang(0))->Classes->Nombre(), 1u);
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_EQ(journaux->Evenements[0].Categorie, "Base");
  EXPECT_EQ(journaux->Evenements[0].Priorite, "Avertissement");
  EXPECT_EQ(journaux->Evenements[0].Information, "Base " + chemin + " lue avec des erreurs");
  EXPECT_NE(journaux->Evenements[0].Detail.find("Article non écrit"), std::string::npos);
}

TEST_F(ListeBases, FermetureConfirmee) {
  const std::string chemin = FichierBase("Modifiee.zek", {1});
  ASSERT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  Affichee()->Ajouter(Affichee()->Un, 2);
  Affichee()->SetModifiee(true);
  messages->Reponses = {2};
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), 2);  // closing refused: the base stays
  ASSERT_NE(Affichee(), nullptr);
  messages->Reponses = {mrNo};
  EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false, 0));
  EXPECT_EQ(Affichee(), nullptr);
  ASSERT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  EXPECT_EQ(Affichee()->Un->Valeurs, (std::vector<int32_t>{1, 2}));  // the command was appended
  Affichee()->Un->Valeurs.push_back(3);
  Affichee()->SetModifiee(true);
  messages->Reponses = {mrYes};  // saved, then closed
  EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(true, 0));
  TBaseCompteurs relue;
  EXPECT_TRUE(SansErreur(relue.LireFichier(chemin, GOF_LectureSeule)));
  EXPECT_EQ(relue.Un->Valeurs, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(FermerBaseAfficheeAvecConfirmation(false, 0), true);  // nothing to close
}

TEST_F(ListeBases, EnregistrerSousCopieEtBaseVide) {
  const std::string chemin = FichierBase("Origine.zek", {4});
  {
    std::ofstream f(dossier / "Origine.cfg");
    f << "reglages";
  }
  ASSERT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  Affichee()->Un->Valeurs.push_back(5);
  EXPECT_TRUE(EnregistrerBaseAffichee(0));
  // A copy under its own name is refused with its text.
  EXPECT_EQ(
      Affichee()->EcrireCopie(chemin)->GetTexte(),
      "Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (" + chemin + ")");
  TGestionnaireNetBaseAffichee gestionnaire(liste.get(), 0);
  const std::string copie = (dossier / "Copie.zek").string();
  EXPECT_TRUE(gestionnaire.CreerUneCopie(copie));
  EXPECT_TRUE(fs::exists(dossier / "Copie.cfg"));
  EXPECT_EQ(Affichee()->GetChemin(), chemin);
  const std::string sous = (dossier / "Sous" / "Nouveau.zek").string();
  fs::create_directories(dossier / "Sous");
  {
    std::ofstream f(sous);
    f << "ancien contenu";
  }
  messages->Reponses = {mrNo};
  EXPECT_FALSE(gestionnaire.EnregistrerBaseSous(sous));  // replacing refused
  EXPECT_TRUE(gestionnaire.EnregistrerBaseSous(sous));
  EXPECT_EQ(Affichee()->GetChemin(), sous);
  EXPECT_TRUE(fs::exists(dossier / "Sous" / "Nouveau.cfg"));
  Affichee()->Ajouter(Affichee()->Un, 6);  // appended to the new file
  for (const std::string& c : {copie, sous}) {
    TBaseCompteurs relue;
    EXPECT_TRUE(SansErreur(relue.LireFichier(c, GOF_LectureSeule)));
    EXPECT_EQ(relue.Un->Valeurs, c == copie ? std::vector<int32_t>({4, 5}) : std::vector<int32_t>({4, 5, 6})) << c;
  }
  TBaseCompteurs origine;
  EXPECT_TRUE(SansErreur(origine.LireFichier(chemin, GOF_LectureSeule)));
  EXPECT_EQ(origine.Un->Valeurs, (std::vector<int32_t>{4, 5}));
  // An opening with a save-as name leaves the file read as it was.
  const std::string autre = (dossier / "Autre.zek").string();
  ASSERT_EQ(OuvrirBaseAffichee(chemin, 0, autre), 0);
  EXPECT_EQ(Affichee()->GetChemin(), autre);
  // A new empty base in a folder.
  const fs::path vides = dossier / "Vides";
  fs::create_directories(vides);
  EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false, 0));
  EXPECT_TRUE(CreerBaseVideAffichee(0, nullptr, vides.string()));
  EXPECT_TRUE(fs::exists(vides / "Nouvelle base.zek"));
  EXPECT_TRUE(liste->BaseDuRangUtilisable(0));
  EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false, 0));
  EXPECT_TRUE(CreerBaseVideAffichee(0, nullptr, vides.string()));
  EXPECT_TRUE(fs::exists(vides / "Nouvelle base 2.zek"));
  TGestionnaireNetBaseAffichee g(liste.get(), 1);
  EXPECT_EQ(TexteExceptionListe([&] { g.CreerBase((vides / "X.zek").string(), messages.get()); }),
            "L'objet doit implémenter l'interface IParametrageCreationBase");
}

TEST_F(ListeBases, FichierEnLectureSeuleRefuseAvecSonTexte) {
  const std::string chemin = FichierBase("Protegee.zek", {1});
  ASSERT_EQ(chmod(chemin.c_str(), 0444), 0);
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), 1);
  ASSERT_FALSE(messages->Messages.empty());
  EXPECT_EQ(messages->Messages.back(), "la base Protegee.zek est en lecture seule.");
  // An instanciator that also accepts a read-only opening reads it.
  instanciateur->Modes = {GOF_LectureEcriture, GOF_LectureSeule};
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  EXPECT_FALSE(Affichee()->EstDansEtat(ENB_FichierVerrouille));
  chmod(chemin.c_str(), 0644);
}

TEST_F(ListeBases, RenommerEtSupprimerAvecLeRepertoireAssocie) {
  const std::string chemin = FichierBase("Travail.zek", {1});
  { std::ofstream f(dossier / "Travail.sem"); }
  fs::create_directories(dossier / "Travail" / "UTILISATEURS");
  { std::ofstream f(dossier / "Travail" / "UTILISATEURS" / "01.util"); }
  EXPECT_EQ(TNetBase::RepertoireAssocie(chemin), (dossier / "Travail").string());
  const std::string cible = (dossier / "Renommee.zek").string();
  TNetBase::RenommerFichiersBase(chemin, cible);
  EXPECT_FALSE(fs::exists(chemin));
  EXPECT_TRUE(fs::exists(dossier / "Renommee.sem"));
  EXPECT_TRUE(fs::exists(dossier / "Renommee" / "UTILISATEURS" / "01.util"));
  // A folder of the target's name already full: the folder cannot be renamed.
  const std::string second = FichierBase("Second.zek", {2});
  fs::create_directories(dossier / "Second");
  { std::ofstream f(dossier / "Second" / "a"); }
  EXPECT_EQ(TexteExceptionListe([&] { TNetBase::RenommerFichiersBase(second, cible); }),
            "Echec lors du renommage du répertoire associé à la base");
  EXPECT_TRUE(TNetBase::SupprimerFichiersEtRepertoireBase(cible));
  EXPECT_FALSE(fs::exists(dossier / "Renommee.zek"));
  EXPECT_FALSE(fs::exists(dossier / "Renommee"));
}

}  // namespace
}  // namespace korvo::tests
