// IInformationsMachineAEtats: the values shared by the server's state machine, its start sequence and the windows
// around it (three texts, a version, three flags, two pairs of credentials) and a waiting clock measured in whole
// minutes. Credentials are kept enciphered: a login in its keystream form, a password sealed (a reversible password
// handed in is sealed before it is kept; none is ever kept or shown in clear). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

class IInformationsMachineAEtats : public virtual IInterface {
  KORVO_INTERFACE(IInformationsMachineAEtats, "{6F2A9D41-3B7C-4E85-A1D6-C07E5B29F384}")
 public:
  virtual std::string GetTexte1() = 0;
  virtual void SetTexte1(const std::string& texte) = 0;
  virtual std::string GetTexte2() = 0;
  virtual void SetTexte2(const std::string& texte) = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual void SetVersion(const TypeVersion& version) = 0;
  virtual bool GetIndicateur1() = 0;
  virtual void SetIndicateur1(bool valeur) = 0;
  virtual TypeLoginChiffre GetLogin1() = 0;
  virtual void SetLogin1(const TypeLoginChiffre& login) = 0;
  virtual TypeLoginChiffre GetLogin2() = 0;
  virtual void SetLogin2(const TypeLoginChiffre& login) = 0;
  virtual TypeMotDePasseChiffre GetMotDePasse1() = 0;
  virtual void SetMotDePasse1(const TypeMotDePasseChiffre& motDePasse) = 0;
  virtual TypeMotDePasseChiffre GetMotDePasse2() = 0;
  virtual void SetMotDePasse2(const TypeMotDePasseChiffre& motDePasse) = 0;
  virtual bool GetIndicateur2() = 0;
  virtual void SetIndicateur2(bool valeur) = 0;
  virtual std::string GetTexte3() = 0;
  virtual void SetTexte3(const std::string& texte) = 0;
  virtual bool GetAttente() = 0;
  // True: waiting from now (the fourth flag set, the last activity now); false: waiting stops.
  virtual void DemarrerAttente(bool demarrer) = 0;
  // Whether the wait goes on (durations in minutes). A wait past its maximum (when positive) stops and answers
  // false. Once some activity came after the start: not relative, an inactivity beyond `minutesInactivite` (when
  // positive) answers false; relative, an inactivity longer than the time from the start to the last activity does.
  virtual bool AttenteEnCours(bool relatif, int32_t minutesMaximum, int32_t minutesInactivite) = 0;
  // While waiting, the last activity is now.
  virtual void SignalerActivite() = 0;
  virtual bool GetIndicateur4() = 0;
  virtual void SetIndicateur4(bool valeur) = 0;

 protected:
  ~IInformationsMachineAEtats() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetInformationsMachineAEtats, IInformationsMachineAEtats)

class TInformationsMachineAEtats : public TObjetInterfacable, public virtual IInformationsMachineAEtats {
  KORVO_CLASSE(TInformationsMachineAEtats, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInformationsMachineAEtats)
 public:
  using TypeHorloge = std::function<TDateTime()>;
  // The clock defaults to the local time.
  explicit TInformationsMachineAEtats(TypeHorloge horloge = {});

  std::string GetTexte1() override { return FTexte1; }
  void SetTexte1(const std::string& texte) override { FTexte1 = texte; }
  std::string GetTexte2() override { return FTexte2; }
  void SetTexte2(const std::string& texte) override { FTexte2 = texte; }
  TypeVersion GetVersion() override { return FVersion; }
  void SetVersion(const TypeVersion& version) override { FVersion = version; }
  bool GetIndicateur1() override { return FIndicateur1; }
  void SetIndicateur1(bool valeur) override { FIndicateur1 = valeur; }
  TypeLoginChiffre GetLogin1() override { return FLogin1; }
  void SetLogin1(const TypeLoginChiffre& login) override { FLogin1 = login; }
  TypeLoginChiffre GetLogin2() override { return FLogin2; }
  void SetLogin2(const TypeLoginChiffre& login) override { FLogin2 = login; }
  TypeMotDePasseChiffre GetMotDePasse1() override { return FMotDePasse1; }
  void SetMotDePasse1(const TypeMotDePasseChiffre& motDePasse) override { FMotDePasse1 = Garde(motDePasse); }
  TypeMotDePasseChiffre GetMotDePasse2() override { return FMotDePasse2; }
  void SetMotDePasse2(const TypeMotDePasseChiffre& motDePasse) override { FMotDePasse2 = Garde(motDePasse); }
  bool GetIndicateur2() override { return FIndicateur2; }
  void SetIndicateur2(bool valeur) override { FIndicateur2 = valeur; }
  std::string GetTexte3() override { return FTexte3; }
  void SetTexte3(const std::string& texte) override { FTexte3 = texte; }
  bool GetAttente() override { return FAttente; }
  void DemarrerAttente(bool demarrer) override;
  bool AttenteEnCours(bool relatif, int32_t minutesMaximum, int32_t minutesInactivite) override;
  void SignalerActivite() override;
  bool GetIndicateur4() override { return FIndicateur4; }
  void SetIndicateur4(bool valeur) override { FIndicateur4 = valeur; }

 private:
  // The reversible form (what clients send) is sealed; the other forms are kept as they are.
  static TypeMotDePasseChiffre Garde(const TypeMotDePasseChiffre& motDePasse);

  TypeHorloge FHorloge;
  std::string FTexte1;
  std::string FTexte2;
  TypeVersion FVersion;
  bool FIndicateur1 = false;
  TypeLoginChiffre FLogin1;
  TypeMotDePasseChiffre FMotDePasse1;
  TypeLoginChiffre FLogin2;
  TypeMotDePasseChiffre FMotDePasse2;
  bool FIndicateur2 = false;
  std::string FTexte3;
  bool FAttente = false;
  bool FIndicateur4 = true;
  TDateTime FDebutAttente;
  TDateTime FDerniereActivite;
};

// Whole minutes between two times (the sign ignored).
int32_t MinutesEntre(TDateTime a, TDateTime b);

}  // namespace korvo
