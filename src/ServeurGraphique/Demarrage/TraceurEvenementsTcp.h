// TTraceurEvenementsTcp: the communication journal of the data server's TCP server ("EvenementsTcp", one file per
// day, each line after the date and time "dd/mm/yyyy hh:nn:ss:zzz : "): connections opened and closed, outcomes of
// identification, authentication, login and logout. Created active; the console and the windows switch it and
// write their own lines through ITraceurEvenementsTcp. Main thread only (the server's events come there).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(TraceurEvenementsTcp, Initialisation, "[00-00]Initialisation de la liste des clients connectés");
KORVO_RS(TraceurEvenementsTcp, Finalisation, "[00-01]Finalisation de la liste des clients connectés");
KORVO_RS(TraceurEvenementsTcp, Creation, "[00-02]Connexion établie #%d. Il y a maintenant %d connexions établies.");
KORVO_RS(TraceurEvenementsTcp, Suppression, "[00-03]Connexion fermée #%d. Il y a maintenant %d connexions établies.");
KORVO_RS(TraceurEvenementsTcp, Identification, "[01-00]Identification de l'utilisateur \"%s\" sur la connexion #%d.");
KORVO_RS(TraceurEvenementsTcp, EchecIdentification, "[01-01]Échec d'identification sur la connexion #%d. Cause = %s");
KORVO_RS(TraceurEvenementsTcp, Authentification,
         "[02-00]Authentification de l'utilisateur \"%s\" sur la connexion #%d.");
KORVO_RS(TraceurEvenementsTcp, EchecAuthentification, "[02-01]Échec d'authentification sur la connexion #%d");
KORVO_RS(TraceurEvenementsTcp, Login, "[03-00]Login de l'utilisateur \"%s\" sur la connexion #%d en mode %s.");
KORVO_RS(TraceurEvenementsTcp, EchecLogin, "[03-01]Échec de login sur la connexion #%d. Cause = %s");
KORVO_RS(TraceurEvenementsTcp, Delogin, "[04-00]Delogin de l'utilisateur \"%s\" sur la connexion #%d.");

class IServeur;
class IListeFournisseurLogStatistiques;
class TJournalEvenementsTcp;

class ITraceurEvenementsTcp : public virtual IInterface {
  KORVO_INTERFACE(ITraceurEvenementsTcp, "{5E2C7A91-3B4D-4F60-A8E1-C97D2B06F3A4}")
 public:
  virtual bool EstActif() = 0;
  virtual void Activer() = 0;
  virtual void Desactiver() = 0;
  // Written whether or not the journal is active.
  virtual void Ecrire(std::string_view format, std::initializer_list<TArgFormat> arguments) = 0;
  // Written only when the journal is active.
  virtual void Tracer(std::string_view format, std::initializer_list<TArgFormat> arguments) = 0;

 protected:
  ~ITraceurEvenementsTcp() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetTraceurEvenementsTcp, ITraceurEvenementsTcp)

class TTraceurEvenementsTcp : public TObjetInterfacable, public virtual ITraceurEvenementsTcp {
  KORVO_CLASSE(TTraceurEvenementsTcp, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITraceurEvenementsTcp)
 public:
  // `chemin` is the journal's model path (folder and ".log"); the statistics list may be nil.
  TTraceurEvenementsTcp(IServeur* serveur, const std::string& chemin, IListeFournisseurLogStatistiques* statistiques);
  // Unsubscribes and leaves the statistics list.
  ~TTraceurEvenementsTcp() override;

  bool EstActif() override;
  void Activer() override;
  void Desactiver() override;
  void Ecrire(std::string_view format, std::initializer_list<TArgFormat> arguments) override;
  void Tracer(std::string_view format, std::initializer_list<TArgFormat> arguments) override;
  // The current period's file.
  std::string FichierCourant();

 private:
  std::string Utilisateur(uint32_t identConnexion);
  int64_t NombreConnexions();

  TRef<IServeur> FServeur;
  TRef<IListeFournisseurLogStatistiques> FStatistiques;
  TRef<TJournalEvenementsTcp> FJournal;
};

}  // namespace korvo
