#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "bases/SerialisateurNumeroArticle.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

namespace {

using TParametres = std::initializer_list<std::pair<std::string_view, std::string_view>>;

template <class I>
void Declarer(TParametres parametres, TXiClientServeur_* table) {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<I>();
  for (const auto& [methode, parametre] : parametres)
    DeclarerParametreNumeroArticle(info.get(), methode, parametre, table);
}

}  // namespace

void DeclarerParametresNumerosBaseUtilisateurs(TBaseXiUTI* base) {
  InitialiserSerialisateurNumeroArticle();
  TXiClientServeur_* utilisateurs = base->Utilisateurs();
  TXiClientServeur_* groupes = base->Groupes();
  TXiClientServeur_* serveurs = base->ServeursDonnees();
  TXiClientServeur_* secondaires = base->ServeursSecondaires();
  TXiClientServeur_* affectations = base->Affectations();
  Declarer<IServiceUtilisateur>({{"Creer", "ANumeroCree"},
                                 {"ModifierCivilite", "ANumeroUtilisateur"},
                                 {"ModifierNom", "ANumeroUtilisateur"},
                                 {"ModifierPrenom", "ANumeroUtilisateur"},
                                 {"ModifierLogin", "ANumeroUtilisateur"},
                                 {"ModifierMotDePasse", "ANumeroUtilisateur"},
                                 {"ModifierAdminPotentiel", "ANumeroUtilisateur"},
                                 {"ModifierMDPModifiable", "ANumeroUtilisateur"},
                                 {"ModifierEmail", "ANumeroUtilisateur"},
                                 {"ModifierTelephoneFixe", "ANumeroUtilisateur"},
                                 {"ModifierTelephonePortable", "ANumeroUtilisateur"},
                                 {"ModifierIdentifiantLDAP", "ANumeroUtilisateur"},
                                 {"ModifierIdentifiantCAS", "ANumeroUtilisateur"},
                                 {"Supprimer", "ANumeroUtilisateur"}},
                                utilisateurs);
  Declarer<IServiceGroupeUtilisateurs>({{"Creer", "ANumeroCree"},
                                        {"ModifierAutorisation", "ANumeroGroupe"},
                                        {"ModifierNom", "ANumeroGroupe"},
                                        {"ModifierDroits", "ANumeroGroupe"},
                                        {"ModifierConnexionAutorisee", "ANumeroGroupe"},
                                        {"ModifierOptionsDeconnexionAutomatique", "ANumeroGroupe"},
                                        {"Supprimer", "ANumeroGroupe"}},
                                       groupes);
  Declarer<IServiceServeurDonnees>({{"Creer", "ANumeroCree"},
                                    {"ModifierNomSysteme", "ANumeroServeurDonnees"},
                                    {"ModifierNomPublie", "ANumeroServeurDonnees"},
                                    {"ModifierNomBaseAssociee", "ANumeroServeurDonnees"},
                                    {"ModifierAdresseIpEcoute", "ANumeroServeurDonnees"},
                                    {"ModifierPortTcpEcoute", "ANumeroServeurDonnees"},
                                    {"ModifierAdresseIpEcouteAdmin", "ANumeroServeurDonnees"},
                                    {"ModifierPortTcpEcouteAdmin", "ANumeroServeurDonnees"},
                                    {"ModifierAdressesIpLocales", "ANumeroServeurDonnees"},
                                    {"ModifierNomMachineLocale", "ANumeroServeurDonnees"},
                                    {"ModifierAdressePublique", "ANumeroServeurDonnees"},
                                    {"ModifierPortTcpPublic", "ANumeroServeurDonnees"},
                                    {"SupprimerAssociationPosteHote", "ANumeroServeurDonnees"},
                                    {"Supprimer", "ANumeroServeurDonnees"}},
                                   serveurs);
  Declarer<IServiceServeurSecondaire>({{"Creer", "ANumeroServeurDonnees"}}, serveurs);
  Declarer<IServiceServeurSecondaire>({{"Creer", "ANumeroCree"},
                                       {"ModifierNomPublie", "ANumeroServeurSecondaire"},
                                       {"ModifierAdresseIpEcouteDonnees", "ANumeroServeurSecondaire"},
                                       {"ModifierPortTcpEcouteDonnees", "ANumeroServeurSecondaire"},
                                       {"ModifierNomMachineLocaleDonnees", "ANumeroServeurSecondaire"},
                                       {"ModifierUrlPubliqueDonnees", "ANumeroServeurSecondaire"},
                                       {"ModifierRacine", "ANumeroServeurSecondaire"},
                                       {"ModifierChiffre", "ANumeroServeurSecondaire"},
                                       {"ModifierAdressesIpLocalesDonnees", "ANumeroServeurSecondaire"},
                                       {"Supprimer", "ANumeroServeurSecondaire"}},
                                      secondaires);
  Declarer<IServiceAffectationUtilisateur>({{"Creer", "ANumeroServeurDonnees"}}, serveurs);
  Declarer<IServiceAffectationUtilisateur>({{"Creer", "ANumeroUtilisateur"}}, utilisateurs);
  Declarer<IServiceAffectationUtilisateur>({{"Creer", "ANumeroGroupe"}, {"ModifierGroupe", "ANumeroGroupe"}}, groupes);
  Declarer<IServiceAffectationUtilisateur>({{"Creer", "ANumeroCree"},
                                            {"ModifierGroupe", "ANumeroAffectationUtilisateur"},
                                            {"Supprimer", "ANumeroAffectationUtilisateur"}},
                                           affectations);
  Declarer<IServiceEtatServeurDonnees>({{"ServeurDonneesArrete", "ANumeroServeurDonnees"},
                                        {"ServeurDonneesLance", "ANumeroServeurDonnees"},
                                        {"ServeurDonneesEnService", "ANumeroServeurDonnees"}},
                                       serveurs);
}

void DeclarerProxiesGeneriquesBaseUtilisateurs() {
  DeclarerProxyGenerique<IServiceUtilisateur>();
  DeclarerProxyGenerique<IServiceGroupeUtilisateurs>();
  DeclarerProxyGenerique<IServiceServeurDonnees>();
  DeclarerProxyGenerique<IServiceServeurSecondaire>();
  DeclarerProxyGenerique<IServiceAffectationUtilisateur>();
  DeclarerProxyGenerique<IServiceEtatServeurDonnees>();
}

}  // namespace korvo
