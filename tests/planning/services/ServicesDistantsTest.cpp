// The composed services of a stored planning base published on the loopback TLS server and called by logged-in
// clients through generic proxies on the network invoker: a change by the supervisor, the same in simulation, the
// refusal of a user without rights, and hostile orders that change nothing while another client is still served.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "BancOrdres.h"
#include "BaseEnCoursEssai.h"
#include "BaseServieEssai.h"
#include "BaseUTIEssai.h"
#include "EmpreinteBaseEssai.h"
#include "EtatModeExclusifEssai.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "bases/ServiceFichierExterne.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServicesImportsCP.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServicesParametresZK.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

// The served planning base and its composed services, published; a client logged in as `login`.
struct TBaseServie : TBancOrdres {
  TBaseServie(const std::string& login, const std::string& motDePasse) : TBancOrdres(login, motDePasse) {
    InitialiserInvocationService();
    ServirBasePlanning(Net, *Xi, Servie, Chemin(), TRef<ISourceUtilisateurs>(Banc.Source));
    TTableListesProxies::Inscrire(&Servie);
  }
  uint64_t Empreinte() { return Distant<IServiceEmpreinteBase>()->Empreinte(); }
  ~TBaseServie() {
    TTableListesProxies::Retirer(&Servie);
    Servie.Vider();
  }
  std::string Chemin() const { return (Banc.FDossier / "Lycee.zek").string(); }
  // The "CMD" sections appended to the base file.
  size_t SectionsCommandes() const {
    std::ifstream f(Chemin(), std::ios::binary);
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
    const TInventaireFichierBase inventaire = InventorierFichierBase(octets.data(), octets.size());
    return static_cast<size_t>(std::count_if(inventaire.Sections.begin(), inventaire.Sections.end(),
                                             [](const TInventaireSection& s) { return s.MotCle == "CMD"; }));
  }
  // A client-side proxy of I on a network invoker to the served list (planning client kind).
  template <class I>
  TRef<I> Distant(TypeOctets annexes = {}, IInterlocuteur* vers = nullptr) {
    return Distants.Proxy<I>(vers ? vers : VersServeur.get(), Servie.IdentifiantReseau(), std::move(annexes));
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  TListeProxiesServicesInvocables Servie;
  TProxiesDistants Distants;
};

TEST(ServicesDistants, SuperviseurSimulationEtDroitsInsuffisants) {
  TBaseServie b("SPR", "secret");
  const TypeParametresArchivage avant = b.Xi->ParametresArchivage->Valeurs();
  const size_t sections = b.SectionsCommandes();

  const std::string texte = "SIMULATION";
  b.Distant<IServiceArchivage>(TypeOctets(texte.begin(), texte.end()))
      ->ModifierParametres(false, !avant.ArchivageActif, 3, TDateTime(0.5), 12, "/srv/archives", TDateTime(46000.0),
                           true, false, true);
  EXPECT_EQ(b.Xi->ParametresArchivage->Valeurs(), avant);
  EXPECT_EQ(b.SectionsCommandes(), sections);

  b.Distant<IServiceArchivage>()->ModifierParametres(false, !avant.ArchivageActif, 3, TDateTime(0.5), 12,
                                                     "/srv/archives", TDateTime(46000.0), true, false, true);
  EXPECT_EQ(b.Xi->ParametresArchivage->GetNombreArchivesMax(), 12);
  EXPECT_EQ(b.Xi->ParametresArchivage->GetRepertoireArchivage(), "/srv/archives");
  // The call's changes appended (one "CMD" section per changed value, in the call's one commit).
  const size_t apres = b.SectionsCommandes();
  EXPECT_GT(apres, sections);

  // A remote folder with "..": refused with its class and text, nothing changed.
  try {
    b.Distant<IServiceSauvegarde>()->ModifierRepertoireSauvegarde(false, "/srv/../etc");
    ADD_FAILURE() << "accepté";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), "Contexte d'appel incorrect");
    EXPECT_EQ(dynamic_cast<TObjet*>(e.Resultat().get())->NomClasse(), "TResultatBaseContexteIncorrect");
  }

  // A user with consultation rights only: "Droits insuffisants", nothing changed.
  std::unique_ptr<TClientBanc> consult = b.NouveauClient("consult", "lecture");
  TRef<IInterlocuteur> versServeur;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, consult->Client.get(), false, versServeur,
                                                    0);
  const std::string repertoire = b.Xi->ParametresSauvegarde->GetRepertoireSauvegarde();
  const uint64_t empreinte = b.Empreinte();
  try {
    b.Distant<IServiceSauvegarde>({}, versServeur.get())->ModifierRepertoireSauvegarde(false, "/srv/ailleurs");
    ADD_FAILURE() << "accepté";
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), "Droits insuffisants");
    EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(e.Resultat()));
  }
  EXPECT_EQ(b.Xi->ParametresSauvegarde->GetRepertoireSauvegarde(), repertoire);
  EXPECT_EQ(b.SectionsCommandes(), apres);

  // Hostile orders from that client: an unknown service, methods 2 and 99, truncated arguments; the supervisor's
  // client is still served afterwards.
  struct Cas {
    TGUID service;
    int32_t methode;
    TypeOctets arguments;
  };
  const Cas cas[] = {{TGUID::Nouveau(), 3, {}},
                     {IServiceSauvegarde::IID, 2, {}},
                     {IServiceSauvegarde::IID, 99, {}},
                     {IServiceSauvegarde::IID, 6, {1, 0, 0}}};
  for (const Cas& c : cas) {
    auto ordre = TProprio<TOrdreInvocationService>(Creer<TOrdreInvocationService>(versServeur.get()));
    ordre->IdentifiantListe = b.Servie.IdentifiantReseau();
    ordre->Service = c.service;
    ordre->Methode = c.methode;
    ordre->TypeClient = kClientPlanning;
    ordre->Arguments = c.arguments;
    TRef<IResultat> resultat;
    EXPECT_ANY_THROW(ordre->Envoyer(nullptr, 0, resultat));
  }
  EXPECT_EQ(b.Xi->ParametresSauvegarde->Valeurs().RepertoireSauvegarde, repertoire);
  EXPECT_EQ(b.Empreinte(), empreinte);
  EXPECT_EQ(b.SectionsCommandes(), apres);
  b.Distant<IServiceSauvegarde>()->ModifierCompteurDerniereSauvegarde(false, 77);
  EXPECT_EQ(b.Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), 77);
  EXPECT_NE(b.Empreinte(), empreinte);
}

// The stored side of a parameter block that refuses (raises) the change of one parameter, the others passed on.
class TPersistanceQuiRefuse : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  KORVO_CLASSE(TPersistanceQuiRefuse, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  TPersistanceQuiRefuse(IPersistanceParametresBase* suite, std::string refus)
      : TObjetInterfacable(false), FSuite(suite), FRefus(std::move(refus)) {}
  void NotifierModification(TypeOperation operation, const TypeListeParametres& parametres, bool forcer,
                            int32_t haut) override {
    for (const TRef<ICustomParametre>& p : parametres)
      if (p->GetNom() == FRefus) throw Exception("Réglage refusé : " + FRefus);
    FSuite->NotifierModification(operation, parametres, forcer, haut);
  }
  bool EstModificationLocale() override { return FSuite->EstModificationLocale(); }
  bool EnSimulation() override { return FSuite->EnSimulation(); }
  std::string NomBase() override { return FSuite->NomBase(); }
  bool EnregistrementActif() override { return FSuite->EnregistrementActif(); }

 private:
  IPersistanceParametresBase* FSuite;
  std::string FRefus;
};

// ModifierParametres whose 4th setter raises, over the network: the caller gets the text, the base's digest and
// file are as before.
TEST(ServicesDistants, QuatriemeReglageRefuse) {
  TBaseServie b("SPR", "secret");
  TParametresArchivage* p = b.Xi->ParametresArchivage;
  ASSERT_TRUE(p->GetPersistance());
  TPersistanceQuiRefuse refus(p->GetPersistance(), "ANombreArchivesMax");
  IPersistanceParametresBase* avant = p->GetPersistance();
  p->SetPersistance(&refus);
  const uint64_t empreinte = b.Empreinte();
  const size_t sections = b.SectionsCommandes();
  const TypeParametresArchivage valeurs = p->Valeurs();
  try {
    b.Distant<IServiceArchivage>()->ModifierParametres(false, !valeurs.ArchivageActif, 3, TDateTime(0.5), 12,
                                                       "/srv/archives", TDateTime(46000.0), true, true, true);
    ADD_FAILURE() << "accepté";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("Réglage refusé : ANombreArchivesMax"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(p->Valeurs(), valeurs);
  EXPECT_EQ(b.Empreinte(), empreinte);
  EXPECT_EQ(b.SectionsCommandes(), sections);
  p->SetPersistance(avant);
}

// Exclusive mode held by the supervisor's client; another administrator's client: the report read (4) passes, the
// counter change (0) is refused, the users' files methods (12) pass from both.
TEST(ServicesDistants, AdmissionEnModeExclusif) {
  TBaseServie b("SPR", "secret");
  b.Banc.Source->Ajouter({{107, GUC_Standard, "admin2"}, "admin2", AutoriseModif, true});
  uint32_t rapport = 0;
  {
    TRef<ITransactionBase> t = b.Xi->CreerTransaction(false);
    std::ignore = b.Servie.GetService<IServiceRapportDImport>()->Creer("R", TDateTime(46000.0), 1,
                                                                       std::vector<uint8_t>{'<', '/', '>'}, 1, rapport);
    t->Commit();
  }
  std::unique_ptr<TClientBanc> autre = b.NouveauClient("admin2", "admin2");
  TRef<IInterlocuteur> versAutre;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, autre->Client.get(), false, versAutre, 0);
  TRef<TEtatModeExclusifEssai> etat(CreerRef<TEtatModeExclusifEssai>());
  etat->Detenteur = b.Client->Ident;
  TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
  b.Banc.Serveur->SetAutoriserOrdre([](uint32_t ident, const std::string&, uint32_t options, uint32_t) {
    return AdmissionSelonModeExclusif(ident, options);
  });

  std::vector<uint8_t> contenu;
  b.Distant<IServiceRapportDImport>({}, versAutre.get())->RecupererStreamFichier(rapport, contenu);
  EXPECT_EQ(contenu, (std::vector<uint8_t>{'<', '/', '>'}));
  const int32_t compteur = b.Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde();
  EXPECT_THROW(b.Distant<IServiceSauvegarde>({}, versAutre.get())->ModifierCompteurDerniereSauvegarde(false, 5),
               EExceptionReseauRefus);
  EXPECT_EQ(b.Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), compteur);
  for (IInterlocuteur* vers : {b.VersServeur.get(), versAutre.get()}) {
    bool connecte = false, inexistant = false;
    std::ignore = b.Distant<IServiceFichierParametreUtilisateur>({}, vers)->SupprimerFichierParametreUtilisateur(
        3, 4, connecte, inexistant);
    EXPECT_TRUE(inexistant);
  }
  b.Banc.Serveur->SetAutoriserOrdre(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
}

// The parameter-block services test no right: from the network they need a group that may modify the base. A
// restricted-modification user is refused, the scale and the digest unchanged; a modification user changes it.
TEST(ServicesDistants, BaremeSelonLeGroupe) {
  TBaseServie b("SPR", "secret");
  b.Banc.Source->Ajouter({{108, GUC_Standard, "restreint"}, "restreint", AutoriseModifRestreinte});
  const int32_t bareme = b.Xi->ParametresNotation->GetBaremeNotation();
  const uint64_t empreinte = b.Empreinte();
  std::unique_ptr<TClientBanc> restreint = b.NouveauClient("restreint", "restreint");
  TRef<IInterlocuteur> versRestreint;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, restreint->Client.get(), false,
                                                    versRestreint, 0);
  try {
    b.Distant<IServiceParametresNotation>({}, versRestreint.get())->ModifierBaremeNotation(bareme == 20 ? 30 : 20);
    ADD_FAILURE() << "accepté";
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), "Droits insuffisants");
  }
  EXPECT_EQ(b.Xi->ParametresNotation->GetBaremeNotation(), bareme);
  EXPECT_EQ(b.Empreinte(), empreinte);

  std::unique_ptr<TClientBanc> modif = b.NouveauClient("modif", "modif");
  TRef<IInterlocuteur> versModif;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, modif->Client.get(), false, versModif, 0);
  b.Distant<IServiceParametresNotation>({}, versModif.get())->ModifierBaremeNotation(bareme == 20 ? 30 : 20);
  EXPECT_EQ(b.Xi->ParametresNotation->GetBaremeNotation(), bareme == 20 ? 30 : 20);
  b.Distant<IServiceParametresConfiguration>({}, versModif.get())->ModifierIndicatifSMSDefaut(" +39 ");
  EXPECT_EQ(b.Xi->ParametresConfiguration->GetIndicatifSMSDefaut(), "39");
}

// The course operations that test no right are held, from the network, to the course-modification right (which
// a user unknown to the user base lacks); in process they keep their rules.
TEST(ServicesDistants, CoursSansDroitADistance) {
  InitialiserRequetesPlanning();  // before the base: its queries
  TBaseServie b("SPR", "secret");
  TBaseEnCours enCours{*b.Xi};
  uint32_t cours = 0, relation = 0;
  {
    TRef<ITransactionBase> t = b.Xi->CreerTransaction(false);
    TConstructeurPlanning constructeur(*b.Xi);
    const uint32_t prof = constructeur.Ressource(Professeur, "P");
    b.Servie.GetService<IServiceCours>()->Creer(constructeur.MatiereParDefaut, 1, {prof},
                                                {TypeDomaine::Intervalle(1, 10)}, false, TypeDomaine::Intervalle(1, 10),
                                                TypeDomaine::Intervalle(1, 10), 10, false, false, 0, cours);
    relation = b.Xi->XiRelationCours->ChercherParNumeroCours(cours)[0];
    t->Commit();
  }
  const uint64_t empreinte = b.Empreinte();
  const std::function<void()> appels[] = {
      [&] { b.Distant<IServiceCours>()->SupprimerRelationCours(relation, false); },
      [&] { b.Distant<IServiceCours>()->SupprimerRelationCoursPourRessource(cours, 1); },
      [&] { b.Distant<IServiceCours>()->SupprimerLesProtections(cours); },
      [&] { b.Distant<IServiceCours>()->SupprimerDisponibilitesDuGenre(cours, GRVoeu); },
      [&] { std::ignore = b.Distant<IServiceCours>()->Supprimer(cours); },
      [&] {
        uint32_t dans = 0, hors = 0;
        std::ignore = b.Distant<IServiceCours>()->Fractionner(cours, TypeDomaine::Intervalle(3, 4), 2, dans, hors);
      },
  };
  for (const auto& appel : appels) {
    try {
      appel();
      ADD_FAILURE() << "accepté";
    } catch (const EResultatAnnulation& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
  }
  EXPECT_TRUE(b.Xi->XiRelationCours->ArticleExiste(relation));
  EXPECT_EQ(b.Empreinte(), empreinte);
  {
    TRef<ITransactionBase> t = b.Xi->CreerTransaction(false);
    b.Servie.GetService<IServiceCours>()->SupprimerRelationCours(relation, false);
    t->Commit();
  }
  EXPECT_FALSE(b.Xi->XiRelationCours->ArticleExiste(relation));
}

// A course deleted from the network, by the group of the caller in the user base: a user of a consultation group
// with every right gets "Droits insuffisants", the base, its file and its commits as before, and his deletion batch
// fails whole even with the rights forced; a user of a modification group deletes it in one commit (one broadcast)
// that appends its "CMD" section to the file.
TEST(ServicesDistants, SuppressionDeCoursSelonLeGroupe) {
  InitialiserRequetesPlanning();  // before the base: its queries
  TBaseServie b("SPR", "secret");
  TBaseEnCours enCours{*b.Xi};
  TCleInstallationEssai cle{b.Banc.FDossier.Chemin()};
  TBaseUTIEssai uti;
  uti->CreerArticlesInitiaux(false);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBaseUtilisateurs::IID,
      static_cast<IGestionBaseUtilisateurs*>(Creer<TBaseEnregistree>(uti.Xi.get()).release()));
  // Each user, of a group of that kind holding every right, known to the login source under his identifier.
  const auto utilisateur = [&](TypeGenreAutorisation genre, const std::string& login) {
    TypeConnexionAutoriseeGenreClientMetier connexion;
    TypeDroitsGenreClientMetier droits;
    droits[GCM_VESK] = DroitsEnTableauOctets(TousLesDroits());
    uint32_t groupe = 0, numero = 0, affectation = 0;
    uti.Service<IServiceGroupeUtilisateurs>()->Creer(genre, login, connexion, droits, groupe);
    uti.Service<IServiceUtilisateur>()->Creer("", login, "", TypeLoginChiffre::De(login), GU_Standard, numero);
    uti.Service<IServiceAffectationUtilisateur>()->Creer(uti.Serveurs()->NumeroServeurNonSupprimable(), numero, groupe,
                                                         affectation);
    b.Banc.Source->Ajouter({{uti.Utilisateurs()->Contenu(numero)->Ident, GUC_Standard, login}, login, AutoriseModif});
    std::unique_ptr<TClientBanc> client = b.NouveauClient(login, login);
    return client;
  };
  std::unique_ptr<TClientBanc> lecteur = utilisateur(GA_Consult, "lecteur");
  std::unique_ptr<TClientBanc> redacteur = utilisateur(GA_Modif, "redacteur");
  const auto vers = [](TClientBanc& client) {
    TRef<IInterlocuteur> interlocuteur;
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.Client.get(), false,
                                                      interlocuteur, 0);
    return interlocuteur;
  };
  TRef<IInterlocuteur> versLecteur = vers(*lecteur), versRedacteur = vers(*redacteur);
  uint32_t cours = 0;
  {
    TRef<ITransactionBase> t = b.Xi->CreerTransaction(false);
    TConstructeurPlanning constructeur(*b.Xi);
    b.Servie.GetService<IServiceCours>()->Creer(constructeur.MatiereParDefaut, 1, {}, {}, false,
                                                TypeDomaine::Intervalle(1, 10), TypeDomaine::Intervalle(1, 10), 10,
                                                false, false, OptionOrdreCours(OOC_AutoriserCoursSansRessource), cours);
    t->Commit();
  }
  const uint64_t empreinte = b.Empreinte();
  const size_t sections = b.SectionsCommandes();
  const uint64_t commits = b.Net.DernierCommit();
  try {
    std::ignore = b.Distant<IServiceCours>({}, versLecteur.get())->Supprimer(cours);
    ADD_FAILURE() << "accepté";
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), "Droits insuffisants");
  }
  EXPECT_TRUE(b.Xi->XiCours->ArticleExiste(cours));
  EXPECT_EQ(b.Empreinte(), empreinte);
  EXPECT_EQ(b.SectionsCommandes(), sections);
  EXPECT_EQ(b.Net.DernierCommit(), commits);

  // The batch with the rights forced, from the network: the forcing is for in-process callers only, so the
  // consultation user's batch fails whole and changes nothing.
  try {
    std::ignore = b.Distant<IServiceCours>({}, versLecteur.get())
                      ->SupprimerTableau({cours}, DomaineAnneeComplete, true, true, false, 0, OOT_AnnulerSiErreur);
    ADD_FAILURE() << "accepté";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Erreur(s) lors de la modification d'un tableau d'articles");
  }
  EXPECT_TRUE(b.Xi->XiCours->ArticleExiste(cours));
  EXPECT_EQ(b.Empreinte(), empreinte);
  EXPECT_EQ(b.SectionsCommandes(), sections);
  EXPECT_EQ(b.Net.DernierCommit(), commits);

  std::ignore = b.Distant<IServiceCours>({}, versRedacteur.get())->Supprimer(cours);
  EXPECT_FALSE(b.Xi->XiCours->ArticleExiste(cours));
  EXPECT_EQ(b.Net.DernierCommit(), commits + 1);
  EXPECT_EQ(b.SectionsCommandes(), sections + 1);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

}  // namespace
}  // namespace korvo::tests
