// The user-base synchronisation service: its contract and its registration for the storage adapters, the group
// copies (renamed, re-linked, created, un-linked), the user copies (matched by login before version 8, the super
// user's without group), the staff entries (created, kept out of the secretariat for a consultation group, deleted
// only when asked), refused writes, and the remote guard (administrators only).
#include "planning/entites/ImplServiceZK_AdministreUtilisateur.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

TypeVersion Version(std::vector<uint8_t> ANumeros) { return TypeVersion::Create(std::move(ANumeros), "Essai"); }

class ServiceAdministreUtilisateur : public EntitesServies {
 protected:
  // A user of the user base, assigned to the group on the served data server (0: not assigned).
  uint32_t Usager(const std::string& ANom, const std::string& APrenom, const std::string& ALogin, uint32_t AGroupe) {
    uint32_t n = 0, a = 0;
    base.Service<IServiceUtilisateur>()->Creer("", ANom, APrenom, TypeLoginChiffre::De(ALogin), GU_Standard, n);
    if (AGroupe != 0) base.Service<IServiceAffectationUtilisateur>()->Creer(Serveur, n, AGroupe, a);
    return n;
  }
  uint32_t GroupeNomme(const std::string& ANom, TypeGenreAutorisation AGenre = GA_Modif) {
    uint32_t n = 0;
    base.Service<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, {}, {}, n);
    return n;
  }
  uint32_t CopieGroupe(uint32_t ANoOriginal, const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiCopieGroupeUtilisateur->CreerArticle({0, ANoOriginal, ANom}); });
    return n;
  }
  uint32_t Copie(uint32_t ANoOriginal, const std::string& ANom, const std::string& APrenom = {},
                 uint32_t ANoCopieGroupe = 0) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiCopieUtilisateur->CreerArticle({0, ANoOriginal, ANom, APrenom, ANoCopieGroupe});
    });
    return n;
  }
  uint32_t Entree(uint32_t ACopie, TypeEspaceZadadAva AEspace) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypePersonnel p;
      Xi->XiPersonnel->InitialiserArticle(p);
      p.Genre = GP_CopieUtilisateur;
      p.NoTableExterne = ACopie;
      p.EspacePNet = AEspace;
      n = Xi->XiPersonnel->CreerArticle(p);
    });
    return n;
  }
  const TypeCopieGroupeUtilisateur& G(uint32_t ACopie) { return *Xi->XiCopieGroupeUtilisateur->Contenu(ACopie); }
  const TypeCopieUtilisateur& U(uint32_t ACopie) { return *Xi->XiCopieUtilisateur->Contenu(ACopie); }
  uint32_t CopieDe(uint32_t AUtilisateur) { return Xi->XiCopieUtilisateur->TrouverParNoOriginal(AUtilisateur); }
  uint32_t CopieDuGroupe(uint32_t AGroupe) { return Xi->XiCopieGroupeUtilisateur->TrouverParNoOriginal(AGroupe); }
  // The staff entry of the user copy, 0 when none.
  uint32_t EntreeDe(uint32_t ACopie) {
    return Xi->XiPersonnel->ChercherParGenreEtNoTableExterne(GP_CopieUtilisateur, ACopie);
  }
  TypeEspaceZadadAva Espace(uint32_t AEntree) { return Xi->XiPersonnel->Contenu(AEntree)->EspacePNet; }
  void Appeler(const std::function<void()>& AAppel) { EXPECT_EQ(Refus(AAppel), ""); }
  auto Etat() {
    return std::make_tuple(EmpreintePlanning(*Xi), Articles(Xi->XiCopieGroupeUtilisateur),
                           Articles(Xi->XiCopieUtilisateur), Articles(Xi->XiPersonnel));
  }
  TRef<IServiceAdministreUtilisateur> Service{korvo::ServiceAdministreUtilisateur(*Liste)};
};

TEST_F(ServiceAdministreUtilisateur, ContratEtEnregistrement) {
  VerifierContrat<IServiceAdministreUtilisateur>("{D63E0EBC-3B26-4041-AE0C-B083254C80B9}",
                                                 {"SynchroniserGeneral", "SynchroniserCopieGroupeUtilisateur",
                                                  "SynchroniserCopieUtilisateur", "SynchroniserPersonnel"});
  ASSERT_NE(dynamic_cast<TServiceAdministreUtilisateur*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceAdministreUtilisateur(*Xi).get(), Service.get());
}

// Renamed by number, re-linked by name (not doubled), created; the copy of a deleted group un-linked and kept, with
// the user copies that point to it; a copy of no group left alone. A second run changes nothing.
TEST_F(ServiceAdministreUtilisateur, CopiesDeGroupes) {
  const uint32_t renomme = GroupeNomme("Direction"), homonyme = GroupeNomme("Vie scolaire"),
                 nouveau = GroupeNomme("Intendance"), supprime = GroupeNomme("Archives");
  const uint32_t cRenomme = CopieGroupe(renomme, "Ancienne direction");
  const uint32_t cHomonyme = CopieGroupe(0, "Vie scolaire");
  const uint32_t cSupprime = CopieGroupe(supprime, "Archives");
  const uint32_t cLibre = CopieGroupe(0, "Hors base");
  const uint32_t membre = Copie(0, "Durand", "Anne", cSupprime);
  base.Service<IServiceGroupeUtilisateurs>()->Supprimer(supprime);
  const size_t avant = Articles(Xi->XiCopieGroupeUtilisateur).size();
  Appeler([&] { Service->SynchroniserCopieGroupeUtilisateur(); });
  const struct {
    const char* Cas;
    uint32_t Copie;
    uint32_t NoOriginal;
    const char* Nom;
  } cas[] = {
      {"renommé, suit son numéro", cRenomme, renomme, "Direction"},
      {"homonyme re-lié", cHomonyme, homonyme, "Vie scolaire"},
      {"créé", CopieDuGroupe(nouveau), nouveau, "Intendance"},
      {"supprimé, gardé sans original", cSupprime, 0, "Archives"},
      {"copie sans groupe, laissée", cLibre, 0, "Hors base"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    ASSERT_NE(c.Copie, 0u);
    EXPECT_EQ(G(c.Copie).NoOriginal, c.NoOriginal);
    EXPECT_EQ(G(c.Copie).Nom, c.Nom);
  }
  EXPECT_EQ(CopieDuGroupe(homonyme), cHomonyme);
  // One copy more (the new group) for every group of the base that had none; none deleted.
  EXPECT_GE(Articles(Xi->XiCopieGroupeUtilisateur).size(), avant + 1);
  EXPECT_EQ(U(membre).NoCopieGroupe, cSupprime);
  const auto apres = Etat();
  Appeler([&] { Service->SynchroniserCopieGroupeUtilisateur(); });
  EXPECT_EQ(Etat(), apres);
}

// Before version 8 a copy is found by the clear login in its Nom with no Prenom; from version 8 by Nom and Prenom.
TEST_F(ServiceAdministreUtilisateur, CopiesDUtilisateursSelonLaVersion) {
  Appeler([&] { Service->SynchroniserCopieGroupeUtilisateur(); });
  const uint32_t groupe = GroupeNomme("Professeurs");
  Appeler([&] { Service->SynchroniserCopieGroupeUtilisateur(); });
  const struct {
    const char* Cas;
    TypeVersion Lue;
    bool ParLogin;
  } cas[] = {
      {"7.2", Version({7, 2}), true},
      {"sans numéro", Version({}), true},
      {"8", Version({8}), false},
      {"8.0.1", Version({8, 0, 1}), false},
  };
  int k = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const std::string login = "login" + std::to_string(++k), nom = "Nom" + std::to_string(k);
    const uint32_t ancienne = Copie(0, login);
    const uint32_t homonyme = Copie(0, nom, "Paul");
    const uint32_t u = Usager(nom, "Paul", login, groupe);
    Appeler([&] { Service->SynchroniserCopieUtilisateur(c.Lue); });
    const uint32_t attendue = c.ParLogin ? ancienne : homonyme, autre = c.ParLogin ? homonyme : ancienne;
    EXPECT_EQ(CopieDe(u), attendue);
    EXPECT_EQ(U(attendue), (TypeCopieUtilisateur{U(attendue).Ident, u, nom, "Paul", CopieDuGroupe(groupe)}));
    EXPECT_EQ(U(autre).NoOriginal, 0u);
  }
}

// A user renamed or moved: his copy follows by number; a user gone: his copy kept, un-linked; the super user's copy
// has no group copy; a user without a copy gets one; a user without a name gets none.
TEST_F(ServiceAdministreUtilisateur, CopiesDUtilisateurs) {
  const uint32_t profs = GroupeNomme("Professeurs"), direction = GroupeNomme("Direction");
  Appeler([&] { Service->SynchroniserCopieGroupeUtilisateur(); });
  const uint32_t deplace = Usager("Martin", "Jean", "jmartin", profs);
  const uint32_t parti = Usager("Bernard", "Lucie", "lbernard", profs);
  const uint32_t neuf = Usager("Petit", "Marc", "mpetit", direction);
  const uint32_t superviseur = base.Utilisateurs()->NumeroSuperviseur();
  const uint32_t cDeplace = Copie(deplace, "Martin", "Jean", CopieDuGroupe(profs));
  const uint32_t cParti = Copie(parti, "Bernard", "Lucie", CopieDuGroupe(profs));
  const uint32_t cSuperviseur = Copie(superviseur, "Ancien nom", "", CopieDuGroupe(direction));
  const uint32_t sansNom = Usager("", "", "sansnom", profs);
  base.Service<IServiceUtilisateur>()->ModifierNom(deplace, "Martin-Roux");
  base.Service<IServiceAffectationUtilisateur>()->ModifierGroupe(base.Affectations()->AffectationDe(deplace, Serveur),
                                                                 direction);
  base.Service<IServiceUtilisateur>()->Supprimer(parti);
  Appeler([&] { Service->SynchroniserCopieUtilisateur(Version({9})); });
  EXPECT_EQ(U(cDeplace).Nom, "Martin-Roux");
  EXPECT_EQ(U(cDeplace).NoCopieGroupe, CopieDuGroupe(direction));
  EXPECT_EQ(U(cParti).NoOriginal, 0u);
  EXPECT_EQ(U(cParti).NoCopieGroupe, CopieDuGroupe(profs));
  EXPECT_EQ(CopieDe(superviseur), cSuperviseur);
  EXPECT_EQ(U(cSuperviseur).Nom, base.Utilisateurs()->Contenu(superviseur)->Nom);
  EXPECT_EQ(U(cSuperviseur).NoCopieGroupe, 0u);
  ASSERT_NE(CopieDe(neuf), 0u);
  EXPECT_EQ(U(CopieDe(neuf)).NoCopieGroupe, CopieDuGroupe(direction));
  EXPECT_EQ(CopieDe(sansNom), 0u);
  const auto apres = Etat();
  Appeler([&] { Service->SynchroniserCopieUtilisateur(Version({9})); });
  EXPECT_EQ(Etat(), apres);
}

// Staff entries: created in the secretariat's space, without space for a consultation group; an entry whose group
// only consults loses its space, one moved out keeps none; none for the super user, the guest or a user not
// assigned; those of the guest and of users gone or not assigned deleted only with AAvecSuppression.
TEST_F(ServiceAdministreUtilisateur, EntreesDuPersonnel) {
  const uint32_t modif = GroupeNomme("Secrétariat"), consult = GroupeNomme("Lecteurs", GA_Consult);
  const uint32_t redacteur = Usager("Leroy", "Anne", "aleroy", modif);
  const uint32_t lecteur = Usager("Morel", "Luc", "lmorel", consult);
  const uint32_t devenuLecteur = Usager("Girard", "Eve", "egirard", modif);
  const uint32_t horsServeur = Usager("Roux", "Léa", "lroux", 0);
  const uint32_t parti = Usager("Fabre", "Noé", "nfabre", modif);
  const uint32_t invite = base.Utilisateurs()->NumeroInvite();
  const uint32_t superviseur = base.Utilisateurs()->NumeroSuperviseur();
  ASSERT_NE(invite, 0u);
  ASSERT_FALSE(base.Utilisateurs()->Contenu(invite)->Nom.empty());
  uint32_t affectationInvite = 0;
  base.Service<IServiceAffectationUtilisateur>()->Creer(Serveur, invite, modif, affectationInvite);
  Appeler([&] { Service->SynchroniserGeneral(Version({9})); });
  const uint32_t eRedacteur = EntreeDe(CopieDe(redacteur)), eLecteur = EntreeDe(CopieDe(lecteur)),
                 eDevenu = EntreeDe(CopieDe(devenuLecteur)), eParti = EntreeDe(CopieDe(parti));
  ASSERT_NE(eRedacteur, 0u);
  ASSERT_NE(eLecteur, 0u);
  EXPECT_EQ(Espace(eRedacteur), EPN_Secretariat);
  EXPECT_EQ(Espace(eLecteur), EPN_Aucun);
  EXPECT_EQ(EntreeDe(CopieDe(horsServeur)), 0u);
  EXPECT_EQ(EntreeDe(CopieDe(invite)), 0u);
  ASSERT_NE(CopieDe(superviseur), 0u);
  EXPECT_EQ(EntreeDe(CopieDe(superviseur)), 0u);

  // Entries the base holds for the guest and for a user not assigned; a user moved into consultation; a user gone.
  const uint32_t eInvite = Entree(CopieDe(invite), EPN_Secretariat);
  const uint32_t eHors = Entree(CopieDe(horsServeur), EPN_Secretariat);
  base.Service<IServiceAffectationUtilisateur>()->ModifierGroupe(
      base.Affectations()->AffectationDe(devenuLecteur, Serveur), consult);
  base.Service<IServiceUtilisateur>()->Supprimer(parti);
  Appeler([&] { Service->SynchroniserPersonnel(false); });
  EXPECT_EQ(Espace(eDevenu), EPN_Aucun);
  for (uint32_t e : {eInvite, eHors, eParti}) EXPECT_TRUE(Xi->XiPersonnel->ArticleExiste(e)) << e;

  // Moved back out of consultation: keeps no space (only a creation sets the secretariat's).
  base.Service<IServiceAffectationUtilisateur>()->ModifierGroupe(
      base.Affectations()->AffectationDe(devenuLecteur, Serveur), modif);
  Appeler([&] { Service->SynchroniserPersonnel(true); });
  EXPECT_EQ(Espace(eDevenu), EPN_Aucun);
  for (uint32_t e : {eInvite, eHors, eParti}) EXPECT_FALSE(Xi->XiPersonnel->ArticleExiste(e)) << e;
  for (uint32_t e : {eRedacteur, eLecteur, eDevenu}) EXPECT_TRUE(Xi->XiPersonnel->ArticleExiste(e)) << e;
}

// A write refused at any step undoes the whole call.
TEST_F(ServiceAdministreUtilisateur, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t modif = GroupeNomme("Secrétariat");
  CopieGroupe(0, "Secrétariat");
  GroupeNomme("Comptables");
  const uint32_t parti = Usager("Fabre", "Noé", "nfabre", modif);
  Usager("Leroy", "Anne", "aleroy", modif);
  Copie(0, "aleroy");
  const uint32_t cParti = Copie(parti, "Fabre", "Noé");
  const uint32_t entreeParti = Entree(cParti, EPN_Secretariat);
  base.Service<IServiceUtilisateur>()->Supprimer(parti);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  const struct {
    const char* Cas;
    TXiClientServeur_* Table;
    int Acceptees;
    std::function<void()> Appel;
  } cas[] = {
      {"groupes, première écriture", Xi->XiCopieGroupeUtilisateur, 0,
       [&] { Service->SynchroniserCopieGroupeUtilisateur(); }},
      {"groupes, seconde écriture", Xi->XiCopieGroupeUtilisateur, 1,
       [&] { Service->SynchroniserCopieGroupeUtilisateur(); }},
      {"utilisateurs, première écriture", Xi->XiCopieUtilisateur, 0,
       [&] { Service->SynchroniserCopieUtilisateur(Version({7})); }},
      {"utilisateurs, seconde écriture", Xi->XiCopieUtilisateur, 1,
       [&] { Service->SynchroniserCopieUtilisateur(Version({7})); }},
      {"personnel, création", Xi->XiPersonnel, 0, [&] { Service->SynchroniserGeneral(Version({9})); }},
      {"personnel, une création acceptée", Xi->XiPersonnel, 1, [&] { Service->SynchroniserGeneral(Version({9})); }},
  };
  const auto avant = Etat();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    refus->Ecritures = 0;
    c.Table->SetDelegue(refus.get());
    EXPECT_NE(Refus(c.Appel), "");
    c.Table->SetDelegue(nullptr);
    EXPECT_GT(refus->Ecritures, c.Acceptees);
    EXPECT_EQ(Etat(), avant);
  }
  // The deletion of the entry of a user gone, alone.
  Appeler([&] { Service->SynchroniserCopieGroupeUtilisateur(); });
  Appeler([&] { Service->SynchroniserCopieUtilisateur(Version({9})); });
  Appeler([&] { Service->SynchroniserPersonnel(false); });
  const auto synchronise = Etat();
  refus->Acceptees = 0;
  refus->Ecritures = 0;
  Xi->XiPersonnel->SetDelegue(refus.get());
  EXPECT_NE(Refus([&] { Service->SynchroniserPersonnel(true); }), "");
  Xi->XiPersonnel->SetDelegue(nullptr);
  EXPECT_EQ(refus->Ecritures, 1);
  EXPECT_EQ(Etat(), synchronise);
  EXPECT_TRUE(Xi->XiPersonnel->ArticleExiste(entreeParti));
  Appeler([&] { Service->SynchroniserPersonnel(true); });
  EXPECT_FALSE(Xi->XiPersonnel->ArticleExiste(entreeParti));
}

// From the network: administrators only, before anything changes; in the process nobody is checked.
TEST_F(ServiceAdministreUtilisateur, GardeDistante) {
  const uint32_t modif = GroupeNomme("Secrétariat");
  Usager("Leroy", "Anne", "aleroy", modif);
  const struct {
    const char* Cas;
    std::function<void(IServiceAdministreUtilisateur&)> Appel;
  } cas[] = {
      {"générale", [](IServiceAdministreUtilisateur& s) { s.SynchroniserGeneral(Version({9})); }},
      {"groupes", [](IServiceAdministreUtilisateur& s) { s.SynchroniserCopieGroupeUtilisateur(); }},
      {"utilisateurs", [](IServiceAdministreUtilisateur& s) { s.SynchroniserCopieUtilisateur(Version({9})); }},
      {"personnel", [](IServiceAdministreUtilisateur& s) { s.SynchroniserPersonnel(true); }},
  };
  const auto avant = Etat();
  for (uint32_t refuse : {Modification, Consultation, 0u}) {
    Connecter(refuse);
    for (const auto& c : cas) {
      SCOPED_TRACE(c.Cas);
      EXPECT_EQ(TexteRefus(*Xi, [&] { c.Appel(*Distant<IServiceAdministreUtilisateur>()); }), "Droits insuffisants");
      EXPECT_EQ(Etat(), avant);
    }
  }
  Connecter(Utilisateur(base.Groupes()->NumeroGroupeAdministration()));
  for (const auto& c : cas)
    EXPECT_EQ(TexteRefus(*Xi, [&] { c.Appel(*Distant<IServiceAdministreUtilisateur>()); }), "") << c.Cas;
  const auto synchronise = Etat();
  EXPECT_NE(synchronise, avant);
  EXPECT_NE(Xi->XiCopieUtilisateur->ChercherParNomEtPrenom("Leroy", "Anne"), 0u);
  // In the process, for a user who could not call it remotely.
  Connecter(Consultation);
  Usager("Morel", "Luc", "lmorel", modif);
  Appeler([&] { Service->SynchroniserGeneral(Version({9})); });
  EXPECT_NE(Xi->XiCopieUtilisateur->ChercherParNomEtPrenom("Morel", "Luc"), 0u);
}

}  // namespace
}  // namespace korvo::tests
