// The composed services of a served planning base called from the network by one user of each kind of the user base
// (the built-in supervisor, an administration group, a modification group, a restricted-modification group and a
// consultation group, each group holding every right): a script of remote calls over resources, courses and the
// year is run by each user, each call's outcome checked against the table (done, or the refusal's text). Then the
// base file reopened and a second copy of the base fed only by the served base's broadcasts give the server's digest.
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BancOrdres.h"
#include "BaseEnCoursEssai.h"
#include "BaseServieEssai.h"
#include "BaseUTIEssai.h"
#include "CoursEssai.h"
#include "EmpreinteBaseEssai.h"
#include "EntitesTempsEssai.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "ServicesVoisinsEssai.h"
#include "bases/OrdreReseau.h"
#include "bases/ServiceFichierExterne.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ServicesParametresCP.h"
#include "planning/services/ServicesParametresZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// The kinds of user of the table's columns.
enum TypeUtilisateurSerie { US_Superviseur, US_Admin, US_Modif, US_Restreint, US_Consult, US_Nombre };
const char* const kLogins[US_Nombre] = {"superviseur", "admin", "redacteur", "restreint", "lecteur"};

// The broadcast interlocutor: keeps each order sent in its written request form.
class TDiffusionEnregistree : public TObjetInterfacable,
                              public virtual IInterlocuteur,
                              public virtual IGestionnaireInterlocuteurs {
  KORVO_CLASSE(TDiffusionEnregistree, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInterlocuteur, IGestionnaireInterlocuteurs)
 public:
  TDiffusionEnregistree() : TObjetInterfacable(false) {}
  TRef<IInterlocuteur> GetInterlocuteur(int32_t genre) override {
    return genre == kInterlocuteurDiffusionTCP ? TRef<IInterlocuteur>(this) : nullptr;
  }
  void Envoyer(TOrdreReseau* ordre, bool, int32_t) override {
    TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
    f.EcrireObjet(ordre, TFSModeRequete::Format());
    Envois.push_back(static_cast<TMemoryStream*>(f.GetFlux())->Bytes());
  }
  std::vector<std::vector<uint8_t>> Envois;
};

// A broadcast order read on a client's copy of the base and run there, as a client's order channel does.
void Recevoir(TNetBase& ACopie, const std::vector<uint8_t>& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(&ACopie);
  TProprio<TOrdreReseau> ordre(LireObjet<TOrdreReseau>(&f, TFSModeRequete::Format()));
  ASSERT_TRUE(ordre);
  ordre->Executer();
}

// The served base with every service composed, the course and entity services' doubles in its list, its commits
// appended to its file and broadcast to a recording interlocutor; the user base of the five users, each logged in.
struct TSerieServie : TRequetesAvantBaseCours, TBancOrdres {
  TSerieServie() : TBancOrdres("SPR", "secret") {
    InitialiserInvocationService();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(Diffusion.get()));
    // A new base's default rows first: a base read from the file would otherwise add them.
    Xi->CreerArticlesInitiaux(nullptr, false);
    ServirBasePlanning(Net, *Xi, Servie, Chemin(), TRef<ISourceUtilisateurs>(Banc.Source), true);
    // The services the served ones reach through the base's list (a list other than the stored base's own would make
    // it a client copy, whose transactions are simulations).
    TSetupBaseXi::SetListeProxies(Xi.get(), &Servie);
    Net.SetListeProxies(&Servie);
    // Where two double the same service, the later one stands.
    VoisinsRessource.Inscrire(Servie);
    Voisins.Inscrire(Servie);
    Entites.Inscrire(Servie);
    DefinirVerificationCours(*Xi, std::make_unique<TVerificationEssai>(&RefuserVerification, *Xi));
    TTableListesProxies::Inscrire(&Servie);
    AppelEnTransaction(*Xi, [&] {
      Xi->ParametresTemps->SetPlacesParJour(10);
      Xi->ParametresTemps->SetJoursOuvres(0b111110);
      Constructeur = std::make_unique<TConstructeurPlanning>(*Xi);
    });

    // The user base, made once the served base is created.
    Cle = std::make_unique<TCleInstallationEssai>(Banc.FDossier.Chemin());
    Uti = std::make_unique<TBaseUTIEssai>();
    TBaseUTIEssai& uti = *Uti;
    uti->CreerArticlesInitiaux(false);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        static_cast<IGestionBaseUtilisateurs*>(Creer<TBaseEnregistree>(uti.Xi.get()).release()));
    const uint32_t superviseur = uti.Utilisateurs()->NumeroSuperviseur();
    Banc.Source->Ajouter({{uti.Utilisateurs()->Contenu(superviseur)->Ident, GUC_SuperUtilisateur, kLogins[0]},
                          kLogins[0],
                          AutoriseModif,
                          true});
    const TypeGenreAutorisation genres[] = {GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult};
    const TypeStatutConnection statuts[] = {AutoriseModif, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult};
    for (int k = US_Admin; k < US_Nombre; ++k) {
      TypeConnexionAutoriseeGenreClientMetier connexion;
      TypeDroitsGenreClientMetier droits;
      droits[GCM_VESK] = DroitsEnTableauOctets(TousLesDroits());
      uint32_t groupe = 0, numero = 0, affectation = 0;
      // One administration group per base: the administrator joins the built-in one.
      if (genres[k - 1] == GA_Admin)
        groupe = uti.Groupes()->NumeroGroupeAdministration();
      else
        uti.Service<IServiceGroupeUtilisateurs>()->Creer(genres[k - 1], kLogins[k], connexion, droits, groupe);
      uti.Service<IServiceUtilisateur>()->Creer("", kLogins[k], "", TypeLoginChiffre::De(kLogins[k]), GU_Standard,
                                                numero);
      uti.Service<IServiceAffectationUtilisateur>()->Creer(uti.Serveurs()->NumeroServeurNonSupprimable(), numero,
                                                           groupe, affectation);
      Banc.Source->Ajouter({{uti.Utilisateurs()->Contenu(numero)->Ident, GUC_Standard, kLogins[k]},
                            kLogins[k],
                            statuts[k - 1],
                            k == US_Admin});
    }
    for (int k = 0; k < US_Nombre; ++k) {
      Clients[k] = NouveauClient(kLogins[k], kLogins[k]);
      TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, Clients[k]->Client.get(), false,
                                                        Vers[k], 0);
    }
  }
  ~TSerieServie() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    TTableListesProxies::Retirer(&Servie);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Net.SetListeProxies(nullptr);
    Servie.Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  std::string Chemin() const { return (Banc.FDossier / "Serie.zek").string(); }
  // A client-side proxy of I for the user of that kind.
  template <class I>
  TRef<I> Distant(int AUtilisateur) {
    return Distants.Proxy<I>(Vers[AUtilisateur].get(), Servie.IdentifiantReseau());
  }
  uint64_t Empreinte() { return Servie.GetService<IServiceEmpreinteBase>()->Empreinte(); }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Constructeur->Ressource(AGenre, ANom); });
    return n;
  }
  uint32_t Cours(const TypeDomaine& ADomaine, const std::vector<uint32_t>& ARessources) {
    uint32_t n = 0;
    TDomaineDynArray domaines(ARessources.size(), ADomaine);
    AppelEnTransaction(*Xi, [&] {
      Servie.GetService<IServiceCours>()->Creer(Constructeur->MatiereParDefaut, 2, ARessources, domaines, false,
                                                ADomaine, ADomaine, ADomaine.NombreSemaines(), false, false,
                                                OptionOrdreCours(OOC_AutoriserCoursSansRessource), n);
    });
    return n;
  }
  const TypeCours& Lire(uint32_t ACours) { return *Xi->XiCours->Contenu(ACours); }
  std::vector<uint32_t> RessourcesDuCours(uint32_t ACours) {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiRelationCours->ChercherParNumeroCours(ACours))
      r.push_back(Xi->XiRelationCours->Contenu(n)->NumeroRessource);
    return r;
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Serie", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  TProprio<TDiffusionEnregistree> Diffusion = CreerProprio<TDiffusionEnregistree>();
  TListeProxiesServicesInvocables Servie;
  TServicesVoisinsEssai VoisinsRessource{*Xi};
  TVoisinsCoursEssai Voisins{*Xi};
  TJournalEntites JE;
  TEntitesTempsEssai Entites{*Xi, JE};
  bool RefuserVerification = false;
  std::unique_ptr<TConstructeurPlanning> Constructeur;
  std::unique_ptr<TCleInstallationEssai> Cle;
  std::unique_ptr<TBaseUTIEssai> Uti;
  std::unique_ptr<TClientBanc> Clients[US_Nombre];
  TRef<IInterlocuteur> Vers[US_Nombre];
  TProxiesDistants Distants;
};

// A digest of what a base stores of the tables the script reaches and of the parameters it changes: each article's
// number and fields, but for the fields that live in memory only (a read base starts them at their defaults).
struct TEmpreinteStockee {
  uint64_t Valeur = 1469598103934665603ull;
  void Octets(const void* AOctets, size_t ATaille) {
    const auto* o = static_cast<const unsigned char*>(AOctets);
    for (size_t i = 0; i < ATaille; ++i) Valeur = (Valeur ^ o[i]) * 1099511628211ull;
  }
  template <class T>
  void Hacher(const T& AValeur) {
    if constexpr (std::is_same_v<T, std::string>) {
      const uint64_t n = AValeur.size();
      Octets(&n, sizeof n);
      Octets(AValeur.data(), AValeur.size());
    } else if constexpr (std::is_same_v<T, TypeDomaine>) {
      const uint64_t v = AValeur.Valeur();
      Octets(&v, sizeof v);
    } else if constexpr (std::is_same_v<T, TDateTime>) {
      const double v = AValeur.Valeur();
      Octets(&v, sizeof v);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      Octets(&AValeur, sizeof AValeur);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
      boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>(
          [&](auto AMembre) { Hacher(AValeur.*AMembre.pointer); });
    } else {
      static_assert(sizeof(T) == 0, "un type de champ inconnu");
    }
  }
  template <class X, class F>
  void Table(X* ATable, F&& ANormaliser) {
    auto parcours = ATable->ParcourirTout();
    uint32_t n;
    while (parcours.Suivant(n)) {
      Octets(&n, sizeof n);
      auto article = parcours.Article->Contenu;
      ANormaliser(article);
      Hacher(article);
    }
    const uint32_t fin = 0;
    Octets(&fin, sizeof fin);
  }
  template <class X>
  void Table(X* ATable) {
    Table(ATable, [](auto&) {});
  }
};

uint64_t EmpreinteStockee(TBaseXiZK& ABase) {
  TEmpreinteStockee h;
  h.Hacher(ABase.ParametresTemps->GetPremiereDate());
  h.Hacher(ABase.ParametresTemps->GetDomaine());
  h.Hacher(ABase.ParametresNotation->GetBaremeNotation());
  h.Hacher(ABase.ParametresSauvegarde->GetCompteurDerniereSauvegarde());
  h.Table(ABase.XiMatiere);
  // A resource's colour is stored for groups and classes, its protection for rooms; a room without a site is read
  // on the default site.
  const uint32_t site = ABase.XiSite->NumeroParDefaut(false);
  h.Table(ABase.XiRessource, [site](TypeRessource& r) {
    if (r.Genre < Groupe || r.Genre > Option) r.Couleur = 0, r.NumeroCalendrier = 0;
    if (r.Genre != Salle) r.Protection = AccesLibre;
    if (r.Genre == Salle && r.NumeroSite == 0) r.NumeroSite = site;
  });
  // The links' sort values are worked out again by the reading base.
  h.Table(ABase.XiRelationRessources, [](TypeRelationRessources& r) {
    r.ValeurTriRessource4 = r.ValeurTriRessource3 = r.ValeurTriRessource2 = r.ValeurTriRessource = 0;
    r.EstExtrait = false;
  });
  h.Table(ABase.XiCours, [](TypeCours& c) {
    c.AnciennePlace = 0;
    c.NumeroRessourceEchec = 0;
    c.CouleurRegroupement = 0;
    c.RaisonEchec = Indetermine;
    c.Familles = 0;
    c.CauseReparation = 0;
    c.NumeroCoursCopie = 0;
    c.Persistance = epBase;
  });
  h.Table(ABase.XiRelationCours);
  h.Table(ABase.XiRelationParenteCours);
  h.Table(ABase.XiDisponibiliteCours);
  h.Table(ABase.XiMemoCours);
  return h.Valeur;
}

// The objects of one user's round, made in process before the round.
struct TObjetsTour {
  uint32_t P1 = 0, P2 = 0, Salle = 0, ASupprimer = 0;
  uint32_t Fraction = 0, Place = 0, Remplace = 0, Semaines = 0, Supprime = 0, Duplique = 0, G1 = 0, G2 = 0, Divers = 0,
           Lot = 0, Depose = 0;
};

// What a remote call raised: the text of the refusal (the first failed item's for a batch), empty when it returned.
template <class F>
std::string Issue(F&& AAppel) {
  try {
    AAppel();
  } catch (const EResultat& e) {
    if (auto* tableau = dynamic_cast<TResultatOperationTableau*>(e.Resultat().get()))
      for (const TRef<IResultat>& r : tableau->GetResultats())
        if (r && r->EstErreur()) return r->GetTexte();
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

TEST(SerieServicesDistants, ChaqueUtilisateurPuisFichierEtCopieDiffusee) {
  TSerieServie b;
  TBaseEnCours enCours{*b.Xi};
  // Client B's copy: the base file as it stands now, then only the broadcasts sent from now on.
  const std::string instantane = (b.Banc.FDossier / "CopieB.zek").string();
  std::filesystem::copy_file(b.Chemin(), instantane);
  const size_t diffusees = b.Diffusion->Envois.size();

  const std::string fait;  // a call that returned
  const std::string refus = "Droits insuffisants";
  const TDateTime premiere = b.Xi->ParametresTemps->GetPremiereDate();
  // The script: each call by the round's user, the checks of what it did when it returned.
  struct TAppel {
    const char* Nom;
    std::function<void(int, TObjetsTour&)> Appeler;
    std::function<void(int, TObjetsTour&)> Verifier;
    std::array<std::string, US_Nombre> Attendu;
  };
  uint32_t cree = 0, dans = 0, hors = 0, dest = 0, pere = 0;
  std::vector<uint32_t> destination;
  int32_t supprimes = 0;
  const auto tous = [&](std::string AFait, std::string ARestreint, std::string AConsult) {
    return std::array<std::string, US_Nombre>{AFait, AFait, AFait, ARestreint, AConsult};
  };
  const auto modification = tous(fait, refus, refus);
  // A batch under OOT_AnnulerSiErreur refused on its items answers the batch's text.
  const auto lot = tous(fait, "Erreur(s) lors de la modification d'un tableau d'articles",
                        "Erreur(s) lors de la modification d'un tableau d'articles");
  const std::vector<TAppel> script = {
      {"IServiceRessource.CreerRessource",
       [&](int u, TObjetsTour&) {
         b.Distant<IServiceRessource>(u)->CreerRessource(Professeur, "", "Nouveau" + std::to_string(u), "", 0, 0, false,
                                                         0, 0, false, cree);
       },
       [&](int u, TObjetsTour&) { EXPECT_EQ(b.Xi->XiRessource->Contenu(cree)->Nom, "Nouveau" + std::to_string(u)); },
       modification},
      {"IServiceRessource.ModifierNom",
       [&](int u, TObjetsTour& o) {
         b.Distant<IServiceRessource>(u)->ModifierNom(o.P2, "Renomme" + std::to_string(u));
       },
       [&](int u, TObjetsTour& o) { EXPECT_EQ(b.Xi->XiRessource->Contenu(o.P2)->Nom, "Renomme" + std::to_string(u)); },
       modification},
      {"IServiceRessource.Supprimer",
       [&](int u, TObjetsTour& o) { b.Distant<IServiceRessource>(u)->Supprimer(o.ASupprimer); },
       [&](int, TObjetsTour& o) { EXPECT_FALSE(b.Xi->XiRessource->ArticleExiste(o.ASupprimer)); },
       tous(fait, "Suppression impossible", "Suppression impossible")},
      {"IServiceCours.Creer",
       [&](int u, TObjetsTour& o) {
         b.Distant<IServiceCours>(u)->Creer(b.Constructeur->MatiereParDefaut, 2, {o.P1}, {S::Intervalle(1, 10)}, false,
                                            S::Intervalle(1, 10), S::Intervalle(1, 10), 10, false, false, 0, cree);
       },
       [&](int, TObjetsTour& o) {
         EXPECT_EQ(b.Lire(cree).DomaineCours.ToString(), S::Intervalle(1, 10).ToString());
         EXPECT_EQ(b.RessourcesDuCours(cree), std::vector<uint32_t>{o.P1});
       },
       modification},
      {"IServiceCours.Fractionner",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->Fractionner(o.Fraction, S::Intervalle(3, 4), 2, dans, hors);
       },
       [&](int, TObjetsTour&) {
         EXPECT_EQ(b.Lire(dans).DomaineCours.ToString(), S::Intervalle(3, 4).ToString());
         EXPECT_EQ(b.Lire(hors).DomaineCours.ToString(), (S::Intervalle(1, 2) + S::Intervalle(5, 10)).ToString());
       },
       modification},
      {"IServiceCours.ModifierPlace",
       [&](int u, TObjetsTour& o) {
         b.Distant<IServiceCours>(u)->ModifierPlace(o.Place, dest, hors, 12, Pose, S::Intervalle(1, 10), false, false,
                                                    false, false, DomaineAnneeComplete, {}, false);
       },
       [&](int, TObjetsTour& o) {
         EXPECT_EQ(dest, o.Place);
         EXPECT_EQ(b.Lire(dest).Place, 12);
         EXPECT_EQ(b.Lire(dest).Etat, Pose);
       },
       modification},
      {"IServiceCours.DepositionnerTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->DepositionnerTableau({o.Depose}, true, DomaineAnneeComplete, 0,
                                                                         destination, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_NE(b.Lire(o.Depose).Etat, Pose); }, lot},
      {"IServiceCours.RemplacerRessourcesPourTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->RemplacerRessourcesPourTableau(
             {o.Remplace}, destination, o.P1, {o.P2}, S::Intervalle(1, 10), false, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.RessourcesDuCours(o.Remplace), std::vector<uint32_t>{o.P2}); },
       modification},
      {"IServiceCours.ModifierDomainesTableau",
       [&](int u, TObjetsTour& o) {
         const TypeParamModifExistenceCours P = Requete([](auto& P) { P.DCAEnlever = S::Intervalle(9, 10); });
         std::ignore = b.Distant<IServiceCours>(u)->ModifierDomainesTableau({o.Semaines}, P, false, 0, destination,
                                                                            supprimes, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) {
         EXPECT_EQ(b.Lire(o.Semaines).DomaineCours.ToString(), S::Intervalle(1, 8).ToString());
       },
       lot},
      {"IServiceCours.Supprimer",
       [&](int u, TObjetsTour& o) { std::ignore = b.Distant<IServiceCours>(u)->Supprimer(o.Supprime); },
       [&](int, TObjetsTour& o) { EXPECT_FALSE(b.Xi->XiCours->ArticleExiste(o.Supprime)); }, modification},
      {"IServiceCours.SupprimerTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->SupprimerTableau({o.Lot}, DomaineAnneeComplete, false, true, false,
                                                                     0, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_FALSE(b.Xi->XiCours->ArticleExiste(o.Lot)); }, lot},
      {"IServiceCours.DupliquerTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->DupliquerTableau({o.Duplique}, S::Intervalle(1, 4), destination,
                                                                     OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) {
         ASSERT_EQ(destination.size(), 1u);
         EXPECT_NE(destination[0], o.Duplique);
         EXPECT_EQ(b.RessourcesDuCours(destination[0]), std::vector<uint32_t>{o.P1});
       },
       lot},
      {"IServiceCours.RegrouperSimpleOuFilsDansPere",
       [&](int u, TObjetsTour& o) {
         b.Distant<IServiceCours>(u)->RegrouperSimpleOuFilsDansPere({o.G1, o.G2}, pere);
       },
       [&](int, TObjetsTour& o) {
         ASSERT_TRUE(b.Xi->XiCours->ArticleExiste(pere));
         EXPECT_EQ(pere, std::min(o.G1, o.G2));
         EXPECT_EQ(b.Lire(pere).DomaineCours.ToString(), S::Intervalle(1, 10).ToString());
       },
       modification},
      {"IServiceCours.ModifierMemoTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->ModifierMemoTableau({o.Divers}, "mémo", DomaineAnneeComplete,
                                                                        destination, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.Xi->XiCours->GetMemo(o.Divers), "mémo"); }, lot},
      {"IServiceCours.ModifierDureeTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->ModifierDureeTableau(
             {o.Divers}, 3, false, false, DomaineAnneeComplete, destination, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.Lire(o.Divers).Duree, 3); }, lot},
      {"IServiceCours.VerrouillerTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->VerrouillerTableau({o.Place}, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.Lire(o.Place).Etat, Impose); }, lot},
      {"IServiceCours.DeverrouillerTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->DeverrouillerTableau({o.Place}, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.Lire(o.Place).Etat, Pose); }, lot},
      {"IServiceCours.ModifierEffectifTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->ModifierEffectifTableau({o.Divers}, 25, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.Lire(o.Divers).EffectifCours, 25u); }, lot},
      {"IServiceCours.AjouterRessource",
       [&](int u, TObjetsTour& o) {
         b.Distant<IServiceCours>(u)->AjouterRessource(o.Divers, o.Salle, S::Intervalle(1, 10), false);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.RessourcesDuCours(o.Divers).size(), 2u); }, modification},
      {"IServiceCours.SoustraireRessource",
       [&](int u, TObjetsTour& o) {
         b.Distant<IServiceCours>(u)->SoustraireRessource(o.Divers, o.Salle, S::Intervalle(1, 10), DomaineAnneeComplete,
                                                          false);
       },
       [&](int, TObjetsTour& o) { EXPECT_EQ(b.RessourcesDuCours(o.Divers), std::vector<uint32_t>{o.P1}); },
       modification},
      {"IServiceCours.CreerRelationCours",
       [&](int u, TObjetsTour& o) {
         b.Distant<IServiceCours>(u)->CreerRelationCours(o.Divers, o.P2, S::Intervalle(1, 10), true, cree);
       },
       [&](int, TObjetsTour& o) {
         EXPECT_EQ(b.Xi->XiRelationCours->Contenu(cree)->NumeroRessource, o.P2);
         EXPECT_EQ(b.Xi->XiRelationCours->Contenu(cree)->NumeroCours, o.Divers);
       },
       modification},
      {"IServiceCours.ModifierAppelOblig",
       [&](int u, TObjetsTour& o) { b.Distant<IServiceCours>(u)->ModifierAppelOblig(o.Divers, true); },
       [&](int, TObjetsTour& o) { EXPECT_TRUE(b.Lire(o.Divers).AppelOblig); }, modification},
      {"IServiceCours.ModifierMobiliteTableau",
       [&](int u, TObjetsTour& o) {
         std::ignore = b.Distant<IServiceCours>(u)->ModifierMobiliteTableau({o.Divers}, true, OOT_AnnulerSiErreur);
       },
       [&](int, TObjetsTour& o) { EXPECT_TRUE(b.Lire(o.Divers).CoursMobile); }, lot},
      // The year one week earlier (the courses' weeks one later), then back.
      {"IServiceParametresTemps.ModifierPremiereDate(-1)",
       [&](int u, TObjetsTour&) {
         b.Distant<IServiceParametresTemps>(u)->ModifierPremiereDate(premiere - 7, -1, false, false);
       },
       [&](int, TObjetsTour& o) {
         EXPECT_EQ(b.Xi->ParametresTemps->GetPremiereDate(), premiere - 7);
         EXPECT_EQ(b.Lire(o.Semaines).DomaineCours.ToString(), S::Intervalle(2, 9).ToString());
       },
       tous(fait, refus, refus)},
      {"IServiceParametresTemps.ModifierPremiereDate(+1)",
       [&](int u, TObjetsTour&) {
         b.Distant<IServiceParametresTemps>(u)->ModifierPremiereDate(premiere, 1, false, false);
       },
       [&](int, TObjetsTour& o) {
         EXPECT_EQ(b.Xi->ParametresTemps->GetPremiereDate(), premiere);
         EXPECT_EQ(b.Lire(o.Semaines).DomaineCours.ToString(), S::Intervalle(1, 8).ToString());
       },
       tous(fait, refus, refus)},
      {"IServiceParametresNotation.ModifierBaremeNotation",
       [&](int u, TObjetsTour&) { b.Distant<IServiceParametresNotation>(u)->ModifierBaremeNotation(20 + u); },
       [&](int u, TObjetsTour&) { EXPECT_EQ(b.Xi->ParametresNotation->GetBaremeNotation(), 20 + u); },
       tous(fait, refus, refus)},
      {"IServiceSauvegarde.ModifierCompteurDerniereSauvegarde",
       [&](int u, TObjetsTour&) {
         b.Distant<IServiceSauvegarde>(u)->ModifierCompteurDerniereSauvegarde(false, 40 + u);
       },
       [&](int u, TObjetsTour&) { EXPECT_EQ(b.Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), 40 + u); },
       {fait, fait, refus, refus, refus}},
  };

  for (int u = 0; u < US_Nombre; ++u) {
    TObjetsTour o;
    const std::string k = std::to_string(u);
    o.P1 = b.Ressource(Professeur, "P" + k + "a");
    o.P2 = b.Ressource(Professeur, "P" + k + "b");
    o.Salle = b.Ressource(Salle, "S" + k);
    o.ASupprimer = b.Ressource(Professeur, "X" + k);
    for (uint32_t* c :
         {&o.Fraction, &o.Place, &o.Remplace, &o.Semaines, &o.Supprime, &o.Duplique, &o.Divers, &o.Lot, &o.Depose})
      *c = b.Cours(S::Intervalle(1, 10), {o.P1});
    o.G1 = b.Cours(S::Intervalle(1, 5), {o.P2});
    o.G2 = b.Cours(S::Intervalle(6, 10), {o.P2});
    for (const TAppel& a : script) {
      const uint64_t avant = b.Empreinte();
      const std::string issue = Issue([&] { a.Appeler(u, o); });
      EXPECT_EQ(issue, a.Attendu[u]) << a.Nom << " par " << kLogins[u];
      if (issue.empty() && a.Attendu[u].empty())
        a.Verifier(u, o);
      else if (!issue.empty())
        EXPECT_EQ(b.Empreinte(), avant) << a.Nom << " refusé à " << kLogins[u] << " a changé la base";
    }
  }

  // The server's state, the reopened file and client B's copy.
  const uint64_t serveur = EmpreinteStockee(*b.Xi);
  {
    std::unique_ptr<TBaseXiZK> copieXi = TBaseXiZK::Construire("CopieB", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK copie(copieXi.get());
    std::ignore = copie.LireFichier(instantane, GOF_LectureSeule);
    ASSERT_TRUE(copie.EstChargee());
    for (size_t i = diffusees; i < b.Diffusion->Envois.size(); ++i) Recevoir(copie, b.Diffusion->Envois[i]);
    EXPECT_GT(b.Diffusion->Envois.size(), diffusees);
    EXPECT_EQ(EmpreinteStockee(*copieXi), serveur);
    EXPECT_EQ(copieXi->ParametresTemps->GetPremiereDate(), b.Xi->ParametresTemps->GetPremiereDate());
    copie.Fermer();
  }
  std::unique_ptr<TBaseXiZK> relueXi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK relue(relueXi.get());
  std::ignore = relue.LireFichier(b.Chemin(), GOF_LectureSeule);
  ASSERT_TRUE(relue.EstChargee());
  EXPECT_EQ(EmpreinteStockee(*relueXi), serveur);

  EXPECT_EQ(relueXi->ParametresTemps->GetPremiereDate(), b.Xi->ParametresTemps->GetPremiereDate());
  relue.Fermer();
}

}  // namespace
}  // namespace korvo::tests
