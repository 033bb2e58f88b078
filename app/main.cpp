#include "ui/startup.h"

int main(int argc, char** argv) {
  return orbelin::RunCalculator(argc, argv);
}
