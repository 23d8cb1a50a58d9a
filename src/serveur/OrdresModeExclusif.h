// The four orders of exclusive mode. A client asks for it (TDemanderModeExclusif) and gives it back
// (TLibererModeExclusif); both are exempt from the exclusive-mode admission, so that the holder can give it back,
// and act for the connection that sent them. The server tells its clients of a change of exclusive mode or of the
// lock (TNotifierChangement...): those two run on clients only, the server refuses them from a client. Fields after
// the common part of every order, with the binary formatter: Boolean 1 byte, Cardinal 4 bytes little-endian.
// Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "bases/OrdreReseau.h"
#include "bases/TypesServeur.h"

namespace korvo {

KORVO_RS(OrdresModeExclusif, PasDeGestionnaire, "Erreur interne : Pas de gestionnaire d'état du mode exclusif");

// Request: FAction. Answer: FAccorde.
class TDemanderModeExclusif : public TRequeteReseau {
  KORVO_SERIALISABLE(TDemanderModeExclusif, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;

  TypeActionExclusive FAction = AE_ChangementManuelMode;
  bool FAccorde = false;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

// Request: FModificationsValidees, FAction. Answer: FLibere.
class TLibererModeExclusif : public TRequeteReseau {
  KORVO_SERIALISABLE(TLibererModeExclusif, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;

  bool FModificationsValidees = false;
  TypeActionExclusive FAction = AE_ChangementManuelMode;
  bool FLibere = false;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

class TNotifierChangementModeExclusif : public TCommandeReseau {
  KORVO_SERIALISABLE(TNotifierChangementModeExclusif, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;

  TypeGenreProcess FGenreProcess = GP_Inconnu;
  uint32_t FIdentConnexion = 0;
  bool FModeExclusif = false;
  bool FModificationsValidees = false;
  TypeActionExclusive FAction = AE_ChangementManuelMode;
  uint32_t FIdentClientDemandeur = 0;
  uint32_t FIdentUtilisateurDemandeur = 0;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersClient; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

class TNotifierChangementVerrouModeExclusif : public TCommandeReseau {
  KORVO_SERIALISABLE(TNotifierChangementVerrouModeExclusif, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;

  TypeGenreProcess FGenreProcess = GP_Inconnu;
  uint32_t FIdentConnexion = 0;
  bool FVerrouModeExclusif = false;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersClient; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

// Registers the four classes by name and exempts the two requests from the exclusive-mode admission.
void InitialiserOrdresModeExclusif();

}  // namespace korvo
