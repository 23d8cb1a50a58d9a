// One call of IServiceServeurDonnees of the registered user base per function, for the administration ports, the
// server screens and the data-server runtime: true when the call returned; false when the service is missing or
// raised, the failure going no further (its message in *AErreur when given). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(AppelsServiceServeurDonnees, ServiceAbsent, "Le service des serveurs de données est indisponible.");

bool CreerServeurDonnees(const std::string& ANomSysteme, uint32_t& ANumeroCree, std::string* AErreur = nullptr);
bool ModifierNomSystemeServeurDonnees(uint32_t ANumero, const std::string& AValeur, std::string* AErreur = nullptr);
bool ModifierNomPublieServeurDonnees(uint32_t ANumero, const std::string& AValeur, std::string* AErreur = nullptr);
bool ModifierNomBaseAssocieeServeurDonnees(uint32_t ANumero, const std::string& AValeur,
                                           std::string* AErreur = nullptr);
bool ModifierAdresseIpEcouteServeurDonnees(uint32_t ANumero, const std::string& AValeur,
                                           std::string* AErreur = nullptr);
bool ModifierPortTcpEcouteServeurDonnees(uint32_t ANumero, const std::string& AValeur, std::string* AErreur = nullptr);
bool ModifierAdresseIpEcouteAdminServeurDonnees(uint32_t ANumero, const std::string& AValeur,
                                                std::string* AErreur = nullptr);
bool ModifierPortTcpEcouteAdminServeurDonnees(uint32_t ANumero, const std::string& AValeur,
                                              std::string* AErreur = nullptr);
bool ModifierAdressesIpLocalesServeurDonnees(uint32_t ANumero, const std::vector<std::string>& AValeur,
                                             std::string* AErreur = nullptr);
bool ModifierNomMachineLocaleServeurDonnees(uint32_t ANumero, const std::string& AValeur,
                                            std::string* AErreur = nullptr);
bool ModifierAdressePubliqueServeurDonnees(uint32_t ANumero, const std::string& AValeur,
                                           std::string* AErreur = nullptr);
bool ModifierPortTcpPublicServeurDonnees(uint32_t ANumero, const std::string& AValeur, std::string* AErreur = nullptr);
bool SupprimerAssociationPosteHoteServeurDonnees(uint32_t ANumero, std::string* AErreur = nullptr);
bool SupprimerServeurDonnees(uint32_t ANumero, std::string* AErreur = nullptr);

}  // namespace korvo
