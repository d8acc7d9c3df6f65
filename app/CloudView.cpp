#include "CloudView.h"

#include <pcl/visualization/pcl_visualizer.h>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkAxesActor.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkOrientationMarkerWidget.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace {
const char* const kAxesId = "coordinate";
}

// The corner axes: a VTK orientation marker, not an item of the visualiser.
struct CloudView::AxesMarker {
    vtkSmartPointer<vtkAxesActor> axes = vtkSmartPointer<vtkAxesActor>::New();
    vtkSmartPointer<vtkOrientationMarkerWidget> widget = vtkSmartPointer<vtkOrientationMarkerWidget>::New();
};

CloudView::CloudView(QVTKOpenGLNativeWidget* screen) : m_Screen(screen)
{
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    auto renderWindow = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
    renderWindow->AddRenderer(renderer);
    m_pViewer = std::make_shared<pcl::visualization::PCLVisualizer>(renderer, renderWindow, "viewer", false);
    m_Screen->setRenderWindow(m_pViewer->getRenderWindow());
    m_pViewer->setupInteractor(m_Screen->interactor(), m_Screen->renderWindow());

    m_pViewer->registerKeyboardCallback([this](const pcl::visualization::KeyboardEvent& event) {
        if (event.keyDown() && m_KeyHandler)
            m_KeyHandler(event.getKeyCode());
    });

    m_AxesMarker = std::make_unique<AxesMarker>();
    m_AxesMarker->widget->SetOrientationMarker(m_AxesMarker->axes);
    m_AxesMarker->widget->SetInteractor(m_Screen->interactor());
    m_AxesMarker->widget->SetEnabled(1);
    m_AxesMarker->widget->InteractiveOff();
    render();
}

CloudView::~CloudView()
{
    // The marker observes the interactor; detach it before the widget goes.
    m_AxesMarker->widget->SetEnabled(0);
    m_AxesMarker->widget->SetInteractor(nullptr);
}

void CloudView::setKeyHandler(std::function<void(char key)> handler)
{
    m_KeyHandler = std::move(handler);
}

void CloudView::pressKey(char key, const std::string& keySym)
{
    vtkRenderWindowInteractor* interactor = m_Screen->interactor();
    interactor->SetKeyEventInformation(0, 0, key, 1, keySym.c_str());
    interactor->InvokeEvent(vtkCommand::KeyPressEvent, nullptr);
    interactor->InvokeEvent(vtkCommand::CharEvent, nullptr);
    interactor->InvokeEvent(vtkCommand::KeyReleaseEvent, nullptr);
}

void CloudView::addFrameCloud(const std::string& id, const Cloud::ConstPtr& cloud, int pointSize)
{
    pcl::visualization::PointCloudGeometryHandlerXYZ<PointInfo> geometry(cloud);
    pcl::visualization::PointCloudColorHandlerRGBField<PointInfo> colour(cloud);
    if (m_pViewer->addPointCloud<PointInfo>(cloud, colour, geometry, id, 0))
        m_pViewer->setPointCloudRenderingProperties(pcl::visualization::PCL_VISUALIZER_POINT_SIZE, pointSize, id, 0);
}

void CloudView::addPlainCloud(const std::string& id, const Cloud::ConstPtr& cloud, int pointSize)
{
    pcl::visualization::PointCloudGeometryHandlerXYZ<PointInfo> geometry(cloud);
    if (m_pViewer->addPointCloud<PointInfo>(cloud, geometry, id, 0))
        m_pViewer->setPointCloudRenderingProperties(pcl::visualization::PCL_VISUALIZER_POINT_SIZE, pointSize, id, 0);
}

void CloudView::addColourCloud(const std::string& id, const Cloud::ConstPtr& cloud, Colour c, int pointSize)
{
    pcl::visualization::PointCloudColorHandlerCustom<PointInfo> colour(cloud, c.r, c.g, c.b);
    if (m_pViewer->addPointCloud<PointInfo>(cloud, colour, id, 0))
        m_pViewer->setPointCloudRenderingProperties(pcl::visualization::PCL_VISUALIZER_POINT_SIZE, pointSize, id, 0);
}

void CloudView::removeCloud(const std::string& id)
{
    m_pViewer->removePointCloud(id, 0);
}

bool CloudView::contains(const std::string& id) const
{
    return m_pViewer->contains(id);
}

void CloudView::addAxes()
{
    m_pViewer->addCoordinateSystem(0.5, 0.0f, 0.0f, 0.0f, kAxesId, 0);
}

void CloudView::removeAxes()
{
    m_pViewer->removeCoordinateSystem(kAxesId, 0);
}

void CloudView::removeAllItems()
{
    m_pViewer->removeAllPointClouds(0);
    m_pViewer->removeAllShapes(0);
    m_pViewer->removeAllCoordinateSystems(0);
}

void CloudView::setCamera(Vec3 p, Vec3 f, Vec3 u)
{
    m_pViewer->setCameraPosition(p.x, p.y, p.z, f.x, f.y, f.z, u.x, u.y, u.z, 0);
}

void CloudView::resetCamera()
{
    m_pViewer->resetCamera();
}

void CloudView::updateCamera()
{
    m_pViewer->getRendererCollection()->GetFirstRenderer()->ResetCameraClippingRange();
}

void CloudView::render()
{
    m_Screen->renderWindow()->Render();
    m_Screen->update();
}
