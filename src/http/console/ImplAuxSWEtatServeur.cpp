#include "http/console/ImplAuxSWEtatServeur.h"

#include <arpa/inet.h>

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

TInfosClientConnecte InfosClient(const TypeClientIP& client, TypeGenreProtocole protocole,
                                 IConsultationEtatModeExclusif* exclusif, TXiUtilisateur* utilisateurs,
                                 TDateTime maintenant) {
  TInfosClientConnecte r;
  r.IdentConnexion = client.IdentConnexion;
  r.IdentConnexionParent = client.IdentConnexionParent;
  r.Protocole = protocole;
  r.Poste = client.Host;
  r.AdresseIp = ntohl(client.Adresse.IPv4);
  r.PortTcp = ntohs(client.Adresse.Port);
  r.Statut = static_cast<TypeStatutClientConnecte>(client.Statut);
  r.Genre = static_cast<TypeGenreClient>(client.GenreClient);
  r.HeureConnexion.Valeur = client.HeureConnexion;
  r.HeureCourante.Valeur = maintenant;
  if (protocole == TypeGenreProtocole::GP_Udp) {
    r.Information = "-";
    return r;
  }
  r.StrBaseDemandee = client.StrBaseDemandee;
  r.GenreBaseDemandee = static_cast<TypeGenreBaseDemandeePourConnexion>(client.GenreBaseDemandee);
  r.GenreUtilisateur = client.GenreUtilisateur;
  r.CodeUtilisateur = client.Login;
  r.CodeUtilisateurEtendu = client.LoginEtendu;
  if (utilisateurs && client.IdentUtilisateur != 0)
    if (const uint32_t numero = utilisateurs->NumeroDIdent(client.IdentUtilisateur))
      r.NomUtilisateur = utilisateurs->NomAffichage(numero);
  r.Information = client.StrIdentiteClient;
  r.ModeExclusif = exclusif && exclusif->ClientEnModeExclusif(client.IdentConnexion);
  return r;
}

}  // namespace

TAuxSWEtatServeur::TAuxSWEtatServeur(std::string AMillesime)
    : TObjetInterfacable(true), FMillesime(std::move(AMillesime)) {}

IServeur* TAuxSWEtatServeur::Serveur() {
  if (!FServeur) FServeur = GetInterfaceServeur();
  return FServeur.get();
}

TInfosEtatServeur TAuxSWEtatServeur::GetInfosEtatServeur() {
  plateforme::VerifierThreadPrincipal();
  TInfosEtatServeur r;
  if (IServeur* serveur = Serveur()) r.Actif = serveur->EstActif();
  if (TRef<IListeNetBases> liste = GetListeNetBases())
    if (TNetBase* base = liste->NetBaseEnService(); base && base->EstChargee()) {
      r.BaseChargee = true;
      r.NomBaseChargee = base->GetChemin();
      if (TRef<IGestionnaireRepertoire> repertoires = GetGestionnaireRepertoire())
        r.NomBaseChargee = repertoires->CheminAbsoluVersRelatif(r.NomBaseChargee);
    }
  if (TRef<IConsultationEtatModeExclusif> exclusif; TrouverConsultationEtatModeExclusif(exclusif))
    r.ModeExclusif = exclusif->EstEnModeExclusif();
  return r;
}

TArrayOfInfosClientConnecte TAuxSWEtatServeur::GetClientsConnectes() {
  plateforme::VerifierThreadPrincipal();
  TArrayOfInfosClientConnecte r;
  IServeur* serveur = Serveur();
  if (!serveur) return r;
  TRef<IConsultationEtatModeExclusif> exclusif;
  TrouverConsultationEtatModeExclusif(exclusif);
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  const TDateTime maintenant = Maintenant();
  for (const TypeClientIP& c : serveur->ClientsTcp())
    r.push_back(InfosClient(c, TypeGenreProtocole::GP_Tcp, exclusif.get(), utilisateurs, maintenant));
  // The UDP table exists only while the server has a UDP side.
  if (serveur->EstUdpActif())
    for (const TypeClientIP& c : serveur->ClientsUdp())
      r.push_back(InfosClient(c, TypeGenreProtocole::GP_Udp, exclusif.get(), utilisateurs, maintenant));
  return r;
}

TInfosVersion TAuxSWEtatServeur::GetInfosVersion() {
  TInfosVersion r;
  if (TRef<IInformationApplication> information = GetInformationApplication()) {
    const TypeVersion version = TypeVersion::Create(information->GetVersion(), 4);
    r.NoVersion = version.Numeros[0];
    r.NoSousVersion = version.Numeros[1];
    r.NoRelease = version.Numeros[2];
    r.NoSousRelease = version.Numeros[3];
  }
  r.Millesime = FMillesime;
  return r;
}

}  // namespace korvo
