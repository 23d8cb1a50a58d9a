// TypeParametresSmtp: the settings of the SMTP client (server, sender, copies, authentication, TLS, time-out), as
// every settings screen starts from them.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

struct TypeParametresSmtp {
  bool Confirmes = false;
  std::string NomServeur;
  uint16_t PortTcpServeur = 25;
  std::string NomExpediteur;
  std::string AdresseExpediteur;
  std::string AdresseReponse;
  bool ConserverUneCopie = false;
  // Addresses separated by ";".
  std::string AdresseDesCopies;
  bool TousEnCopieCachee = true;
  bool AvecAuthentification = false;
  TypeLoginChiffre Identifiant;
  TypeMotDePasseChiffre MotDePasse;
  // TLS right after the TCP connection, before the greeting.
  bool TLSImplicite = false;
  // Never STARTTLS, even when offered.
  bool IgnorerStartTls = false;
  // Milliseconds of every wait for the server; 0: no limit of our own.
  uint32_t TimeOut = 10000;

  // True unless confirmed, with a server, a port, a sender's name and address, the copies' address when copies
  // are kept, and, with authentication, a clear account name and password.
  bool SontIncomplets() const;
};
BOOST_DESCRIBE_STRUCT(TypeParametresSmtp, (),
                      (Confirmes, NomServeur, PortTcpServeur, NomExpediteur, AdresseExpediteur, AdresseReponse,
                       ConserverUneCopie, AdresseDesCopies, TousEnCopieCachee, AvecAuthentification, Identifiant,
                       MotDePasse, TLSImplicite, IgnorerStartTls, TimeOut))

}  // namespace korvo
