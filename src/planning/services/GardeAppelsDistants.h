// The guard of the remote calls of services that set server-side folders or delete users' files: such a call,
// when it enters as argument bytes (a remote order; a call made in the process does not pass there), runs only
// for an administrator of the data server, or, for a method naming a user, for that user himself. The user is the
// one of the order being executed; a connection without a user has no rights. Declared once per method at
// registration (TProxyServiceGarde). A guard of a process kind instead admits only a logged connection of that kind
// (the web front end, which authenticated its own users), whatever its user. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "bases/TypesServeur.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

// Raises TResultatBaseDroitsInsuffisants unless the user of the current order is an administrator (by the user
// source) or, when ANumeroNomme is given, that very user. With AModificationSuffit, a user whose group may modify
// the base (GA_Admin or GA_Modif: the source's AutoriseModif) passes too.
class TGardeAppelsDistants : public TObjetInterfacable {
  KORVO_CLASSE(TGardeAppelsDistants, TObjetInterfacable)
 public:
  explicit TGardeAppelsDistants(TRef<ISourceUtilisateurs> ASource, bool AModificationSuffit = false)
      : TObjetInterfacable(true), FSource(std::move(ASource)), FModificationSuffit(AModificationSuffit) {}

  // The record of a connection by its identifier; false when unknown.
  using TLecteurConnexion = std::function<bool(uint32_t AIdentConnexion, TypeClientIP& AClient)>;
  // Admits only the connection of the current order when it is logged (status other than NonAutorise) and of the
  // process kind; a refusal writes one line to the "Sécurité" journal. Without a reader, the data server's
  // (IServeur::LireClient; no data server: every call refused).
  static TRef<TGardeAppelsDistants> DeGenreProcess(TypeGenreProcess AGenre, TLecteurConnexion ALecteur = {});

  void Verifier(const uint32_t* ANumeroNomme) const;

 private:
  void VerifierGenreProcess() const;
  TRef<ISourceUtilisateurs> FSource;
  bool FModificationSuffit;
  std::optional<TypeGenreProcess> FGenreProcess;
  TLecteurConnexion FLecteur;
};

// The generic proxy of I whose guarded methods are checked on their way in from argument bytes.
template <class I>
class TProxyServiceGarde : public TProxyServiceInvocableGenerique<I> {
  KORVO_CLASSE(TProxyServiceGarde, TProxyServiceInvocableGenerique<I>)
 public:
  TProxyServiceGarde(IInterface* service, int32_t typesClients, TRef<TGardeAppelsDistants> garde)
      : TProxyServiceInvocableGenerique<I>(service, false, typesClients), FGarde(std::move(garde)) {}

  // The method is guarded; with AParametreUtilisateur, a Cardinal input naming a user, who may call it himself.
  void Garder(std::string_view AMethode, std::string_view AParametreUtilisateur = {}) {
    TRef<IInfoServiceInvocable> info = InfoServiceInvocable<I>();
    TInfoMethodeServiceInvocable* methode = info->GetInfoMethodeDeNom(AMethode);
    TMethodeGardee g{-1, -1};
    for (int32_t i = 0; i < info->GetNombreMethodes(); ++i)
      if (info->GetInfoMethodeDIndice(i) == methode) g.Indice = i;
    // A frame holds one address per descriptor of the method, the result's first.
    if (methode && !AParametreUtilisateur.empty())
      for (int32_t k = 0; k < methode->GetNombreParametres(); ++k)
        if (methode->GetIEmeInfoParametre(k)->FNom == AParametreUtilisateur) g.Position = k;
    FMethodes.push_back(g);
  }

 protected:
  void AvantAppelDistant(int32_t methode, TypeCadreAppel pile) override {
    for (const TMethodeGardee& g : FMethodes)
      if (g.Indice == methode)
        FGarde->Verifier(g.Position >= 0 ? static_cast<const uint32_t*>(pile[g.Position]) : nullptr);
  }

 private:
  struct TMethodeGardee {
    int32_t Indice;
    int32_t Position;  // of the user number in the call's values, -1 when none
  };
  TRef<TGardeAppelsDistants> FGarde;
  std::vector<TMethodeGardee> FMethodes;
};

}  // namespace korvo
